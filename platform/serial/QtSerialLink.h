/*
 * The serial link on QSerialPort. The public calls set up and use the port and record failures in
 * lastError_ and lastErrorText_. The private port-signal handlers pass replies and background
 * errors to the stored handlers. callDepth_ is raised during each call, so an error raised inside
 * a call becomes that call's result instead of a handler report.
 */
#pragma once
#include <QSerialPort>
#include <memory>

#include "SerialLink.h"

namespace zt {

// The serial link on QSerialPort. Lives on the UI thread.
class QtSerialLink final : public ISerialLink {
public:
    QtSerialLink();
    ~QtSerialLink() override;

    bool Open(const std::string& device) override;
    void Close() override;
    bool IsOpen() const override;
    void SetReceiveThreshold(int bytes) override;
    bool ClearOutput() override;
    bool ClearInput() override;
    bool Write(const SerialBytes& bytes) override;
    SerialError LastError() const override { return lastError_; }
    std::string LastErrorText() const override { return lastErrorText_; }
    void SetReplyHandler(ReplyHandler handler) override { onReply_ = std::move(handler); }
    void SetErrorHandler(ErrorHandler handler) override { onError_ = std::move(handler); }

private:
    void OnReadyRead();
    void OnPortError(QSerialPort::SerialPortError error);
    bool Fail(SerialError error);

    std::unique_ptr<QSerialPort> port_;
    // The path last passed to Open; it tells a device whose node is gone from a plain failed read.
    std::string device_;
    // How many bytes must be waiting before a reply is handed over; Open resets it to 1, and
    // SetReceiveThreshold keeps it at 1 or more.
    int threshold_ = 1;
    int callDepth_ = 0; // errors inside a call are that call's result
    SerialError lastError_ = SerialError::None;
    std::string lastErrorText_;
    ReplyHandler onReply_;
    ErrorHandler onError_;
};

} // namespace zt
