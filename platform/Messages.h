#pragma once
#include <string>

namespace zt {

enum class MsgIcon { None, Information, Exclamation, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// A message box. Texts are UTF-8 and always shown as plain text.
// An empty caption means the application title.
class IMessages {
public:
    virtual ~IMessages() = default;
    virtual MsgAnswer Show(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                           MsgIcon icon = MsgIcon::None, const std::string& caption = {}) = 0;
};

} // namespace zt
