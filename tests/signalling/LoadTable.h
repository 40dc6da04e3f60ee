#pragma once
// A table of stored blocks and what loading them into a dialog must give. Each case
// changes the defaults; afterwards the block and what the controls show must be
// the defaults with the case's stated changes and nothing else. With a save step,
// saving what the controls show over the loaded block must give that block with
// the case's saved changes.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace zt::test {

template <class Block, class Shown>
struct LoadCase {
    std::string name;
    std::function<void(Block&)> stored;   // the value in the block before loading
    std::function<void(Block&)> repaired; // what loading writes back into the block
    std::function<void(Shown&)> shown;    // what the controls show unlike the defaults
    std::function<void(Block&)> saved{};  // with a save step: what saving the shown values changes
};

// load(block) repairs the block and returns what the controls show; save(shown,
// block), when given, stores what the controls show into the block.
template <class Block, class Shown, class Load, class Save = std::nullptr_t>
void CheckLoadTable(const std::vector<LoadCase<Block, Shown>>& cases, const Block& defaults,
                    const Shown& defaultsShown, Load load, Save save = nullptr)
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

        if constexpr (!std::is_null_pointer_v<Save>) {
            Block saved = block;
            save(expectedShown, saved);
            Block expectedSaved = block;
            c.saved(expectedSaved);
            EXPECT_EQ(saved, expectedSaved);
        }
    }
}

} // namespace zt::test
