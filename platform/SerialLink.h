#pragma once
// The serial port the radio hangs on, as the radio link sees it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zt {

using SerialBytes = std::vector<std::uint8_t>;

enum class SerialError {
    None,
    NotFound,        // no such device
    PermissionDenied, // no access, or the port is in use
    OpenFailed,      // any other failure to open
    ConfigureFailed, // the line settings were refused
    NotOpen,         // an operation on a closed port
    WriteFailed,
    ReadFailed,
    Vanished,        // the device went away while the port was open
};

// A port opened by its device path with 9600 baud, 8 data bits, no parity,
// 1 stop bit and no flow control. The link never sets DTR or RTS.
//
// Receiving works like the old serial component: the link reports a reply
// (through the reply handler) only once at least "receive threshold" bytes are
// waiting, and then hands over all bytes that are waiting as one reply. The
// threshold is 1 after Open. Errors that happen while the port is open and no
// call is running (a device that vanishes, a failed read) go to the error
// handler; such an error also closes the port. Failures of a call are reported
// by its result and LastError(), not by the handler.
//
// Handlers run on the thread that owns the link (the UI thread), from its event
// loop; they may call back into the link (clear, write, close).
class ISerialLink {
public:
    using ReplyHandler = std::function<void(const SerialBytes&)>;
    using ErrorHandler = std::function<void(SerialError)>;

    virtual ~ISerialLink() = default;

    // Closes the port first when it is open. True when the port is open and set.
    virtual bool Open(const std::string& device) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    virtual void SetReceiveThreshold(int bytes) = 0;
    // Drop what waits to be sent / what has been received and not yet taken.
    virtual bool ClearOutput() = 0;
    virtual bool ClearInput() = 0;
    // Queue bytes for sending; they go out without further calls.
    virtual bool Write(const SerialBytes& bytes) = 0;

    virtual SerialError LastError() const = 0;
    // The system's wording of the last error, for diagnostics.
    virtual std::string LastErrorText() const = 0;

    virtual void SetReplyHandler(ReplyHandler handler) = 0;
    virtual void SetErrorHandler(ErrorHandler handler) = 0;
};

} // namespace zt
