/*
 * Checks that all 256 byte values map one-to-one to the same Unicode code points and back, that a
 * character outside Latin-1 becomes '?', and that an empty string stays empty.
 */
#include <gtest/gtest.h>

#include <QString>

#include "QtText.h"

namespace zt {
namespace {

TEST(QtText, Latin1BytesToAndFromQt)
{
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const QString shown = FromLatin1Bytes(all);
    ASSERT_EQ(shown.size(), 256);
    for (int b = 0; b < 256; ++b) EXPECT_EQ(shown[b].unicode(), b) << b;
    EXPECT_EQ(ToLatin1Bytes(shown), all);

    EXPECT_EQ(ToLatin1Bytes(QString::fromUtf8("A\u00E9\u4E2D")), "A\xE9?");
    EXPECT_EQ(ToLatin1Bytes(QString()), "");
}

} // namespace
} // namespace zt
