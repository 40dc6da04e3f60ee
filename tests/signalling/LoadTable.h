#pragma once
// A table of stored blocks and what loading them into a dialog must give. Each case
// changes the defaults; afterwards the block and what the controls show must be
// the defaults with the case's stated changes and nothing else.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zt::test {

template <class Block, class Shown>
struct LoadCase {
    std::string name;
    std::function<void(Block&)> stored;   // the value in the block before loading
    std::function<void(Block&)> repaired; // what loading writes back into the block
    std::function<void(Shown&)> shown;    // what the controls show unlike the defaults
};

template <class Block, class Shown, class Load>
void CheckLoadTable(const std::vector<LoadCase<Block, Shown>>& cases, const Block& defaults,
                    const Shown& defaultsShown, Load load)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Block block = defaults;
        c.stored(block);
        Block expectedBlock = block;
        c.repaired(expectedBlock);
        Shown expectedShown = defaultsShown;
        c.shown(expectedShown);

        EXPECT_EQ(load(block), expectedShown);
        EXPECT_EQ(block, expectedBlock);
    }
}

} // namespace zt::test
