/*
 * Checks that ToQtFilter turns a list of alternating names and patterns into the filter text a Qt
 * file dialog takes. Each name is followed by its patterns in parentheses, with semicolons turned
 * to spaces, and entries are joined by ";;". A name that already shows its patterns is not given
 * them twice, and a name with no pattern part gives an empty filter.
 */
#include <gtest/gtest.h>

#include "FileDialogs.h"

namespace zt::test {
namespace {

// Each pattern list shows once in the dialog's filter box.
TEST(ToQtFilter, NamesThePatternsOnce)
{
    const struct {
        const char* name;
        const char* in;
        const char* out;
    } cases[] = {
        {"name with its pattern", "Data File (*.dat)|*.dat", "Data File (*.dat)"},
        {"Chinese name with its pattern", "数据文件 (*.dat)|*.dat", "数据文件 (*.dat)"},
        {"name alone", "Data File|*.dat", "Data File (*.dat)"},
        {"several patterns", "Text|*.txt;*.ini", "Text (*.txt *.ini)"},
        {"several patterns named", "Text (*.txt;*.ini)|*.txt;*.ini", "Text (*.txt *.ini)"},
        {"other words in parentheses", "Book (old)|*.cb", "Book (old) (*.cb)"},
        {"two entries", "Data File (*.dat)|*.dat|All|*.*", "Data File (*.dat);;All (*.*)"},
        {"name without patterns", "Data File", ""},
        {"empty", "", ""},
    };
    // Each case's name goes into the failure message, so one loop still shows which pair failed.
    for (const auto& c : cases) EXPECT_EQ(ToQtFilter(c.in), c.out) << c.name;
}

} // namespace
} // namespace zt::test
