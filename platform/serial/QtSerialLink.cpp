#include "QtSerialLink.h"

#include <QFileInfo>

namespace zt {

namespace {

SerialError ErrorOf(QSerialPort::SerialPortError e)
{
    switch (e) {
    case QSerialPort::NoError: return SerialError::None;
    case QSerialPort::DeviceNotFoundError: return SerialError::NotFound;
    case QSerialPort::PermissionError: return SerialError::PermissionDenied;
    case QSerialPort::OpenError: return SerialError::OpenFailed;
    case QSerialPort::NotOpenError: return SerialError::NotOpen;
    case QSerialPort::WriteError: return SerialError::WriteFailed;
    case QSerialPort::ReadError: return SerialError::ReadFailed;
    case QSerialPort::ResourceError: return SerialError::Vanished;
    case QSerialPort::UnsupportedOperationError: return SerialError::ConfigureFailed;
    default: return SerialError::OpenFailed;
    }
}

// Counts a running call, so that errors raised inside it are not also reported
// to the error handler.
struct CallGuard {
    explicit CallGuard(int& depth) : d(depth) { ++d; }
    ~CallGuard() { --d; }
    int& d;
};

} // namespace

QtSerialLink::QtSerialLink() : port_(std::make_unique<QSerialPort>())
{
    QObject::connect(port_.get(), &QSerialPort::readyRead, [this] { OnReadyRead(); });
    QObject::connect(port_.get(), &QSerialPort::errorOccurred,
                     [this](QSerialPort::SerialPortError e) { OnPortError(e); });
}

QtSerialLink::~QtSerialLink()
{
    onReply_ = nullptr;
    onError_ = nullptr;
    if (port_->isOpen()) port_->close();
}

bool QtSerialLink::Fail(SerialError error)
{
    lastError_ = error;
    lastErrorText_ = port_->errorString().toStdString();
    return false;
}

bool QtSerialLink::Open(const std::string& device)
{
    CallGuard guard(callDepth_);
    if (port_->isOpen()) port_->close();
    port_->clearError();
    lastError_ = SerialError::None;
    lastErrorText_.clear();
    threshold_ = 1;
    if (device.empty()) {
        lastError_ = SerialError::NotFound;
        lastErrorText_ = "no device";
        return false;
    }
    // A path (also a link in the ports folder) is opened as it stands.
    device_ = device;
    port_->setPortName(QString::fromStdString(device));
    if (!port_->open(QIODevice::ReadWrite)) return Fail(ErrorOf(port_->error()));
    const bool set = port_->setBaudRate(QSerialPort::Baud9600) && port_->setDataBits(QSerialPort::Data8) &&
                     port_->setParity(QSerialPort::NoParity) && port_->setStopBits(QSerialPort::OneStop) &&
                     port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!set) {
        Fail(SerialError::ConfigureFailed);
        port_->close();
        return false;
    }
    return true;
}

void QtSerialLink::Close()
{
    CallGuard guard(callDepth_);
    if (port_->isOpen()) port_->close();
}

bool QtSerialLink::IsOpen() const
{
    return port_->isOpen();
}

void QtSerialLink::SetReceiveThreshold(int bytes)
{
    threshold_ = bytes < 1 ? 1 : bytes;
}

bool QtSerialLink::ClearOutput()
{
    CallGuard guard(callDepth_);
    if (!port_->isOpen()) return Fail(SerialError::NotOpen);
    if (!port_->clear(QSerialPort::Output)) return Fail(ErrorOf(port_->error()));
    return true;
}

bool QtSerialLink::ClearInput()
{
    CallGuard guard(callDepth_);
    if (!port_->isOpen()) return Fail(SerialError::NotOpen);
    if (!port_->clear(QSerialPort::Input)) return Fail(ErrorOf(port_->error()));
    return true;
}

bool QtSerialLink::Write(const SerialBytes& bytes)
{
    CallGuard guard(callDepth_);
    if (!port_->isOpen()) return Fail(SerialError::NotOpen);
    const QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    if (port_->write(data) != data.size()) return Fail(SerialError::WriteFailed);
    // Hand the bytes to the driver now; what it cannot take yet goes out from
    // the event loop.
    port_->flush();
    if (port_->error() != QSerialPort::NoError) {
        const auto e = ErrorOf(port_->error());
        if (e == SerialError::Vanished) port_->close();
        return Fail(e == SerialError::Vanished ? e : SerialError::WriteFailed);
    }
    return true;
}

void QtSerialLink::OnReadyRead()
{
    if (port_->bytesAvailable() < threshold_) return;
    const QByteArray data = port_->readAll();
    if (data.isEmpty()) return;
    const SerialBytes reply(data.begin(), data.end());
    if (onReply_) {
        auto handler = onReply_; // the handler may replace itself
        handler(reply);
    }
}

void QtSerialLink::OnPortError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::NoError || callDepth_ > 0) return;
    SerialError e = ErrorOf(error);
    lastErrorText_ = port_->errorString().toStdString();
    // The port is of no more use; the next transfer opens it anew.
    if (port_->isOpen()) port_->close();
    port_->clearError();
    // A line that hangs up shows as a failed read; the device is gone when its
    // node has gone with it.
    if (e == SerialError::ReadFailed && !QFileInfo::exists(QString::fromStdString(device_))) e = SerialError::Vanished;
    lastError_ = e;
    if (onError_) {
        auto handler = onError_;
        handler(e);
    }
}

} // namespace zt
