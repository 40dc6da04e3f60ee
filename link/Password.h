#pragma once
// The radio's programming password. Before a read or a write moves any block,
// the exchange reads the password block at 0x7A10 and compares the radio's
// password (bytes 8 to 11 of the block) with the one the user entered earlier
// in this run (Model::PassWord). The password is kept in memory only: it is
// never logged, written to a file or shown in the clear.
#include <string>

#include "Frame.h"

namespace zt {

inline constexpr Long kPasswordBlockAddress = 0x7A10;
// Reply offsets of the four password bytes (radio 0x7A18 to 0x7A1B).
inline constexpr int kPasswordReplyFirst = 14;
inline constexpr int kPasswordReplyLast = 17;
// Language texts of the password dialog: caption and label.
inline constexpr Long kTextPasswordCaption = 3100;
inline constexpr Long kTextPasswordLabel = 3101;

// Requests the password block: 52 7A 10 len, expecting len + 11 bytes.
bool SendPasswordRead(Context& ctx);

// The reply is the password block of a read or write: not in the
// identification read, 57 7A 10 len with len data bytes and the closing 06,
// while the exchange is in its block step (CommStep 3).
bool IsPasswordReply(const Model& m, const FrameBytes& reply);

// The radio's password in a password reply: the bytes at offsets 14 to 17 up
// to the first 00 or FF, blanks on the right removed.
std::string RadioPasswordOf(const FrameBytes& reply);

// The radio has no password, or its password equals PassWord exactly.
bool IsPasswordOk(const Model& m, const FrameBytes& reply);

} // namespace zt
