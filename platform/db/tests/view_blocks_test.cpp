// The bookkeeping of the row ids a table has read: blocks of positions, the
// gaps between them, and rows added and removed by the program moving the
// blocks after them.
#include <gtest/gtest.h>

#include <numeric>

#include "db/view_blocks.h"

using db::ViewBlocks;

namespace {

// The blocks as "start:first..last" texts.
std::vector<std::string> shape(const ViewBlocks& blocks) {
    // Uses front() and back(), so it relies on no block being empty; remove drops a block once its
    // last row goes.
    std::vector<std::string> out;
    for (const ViewBlocks::Block& b : blocks.blocks())
        out.push_back(std::to_string(b.start) + ":" + std::to_string(b.rowids.front()) + ".." +
                      std::to_string(b.rowids.back()));
    return out;
}

// count consecutive ids from first: ids(100, 3) is 100, 101, 102.
std::vector<qint64> ids(qint64 first, int count) {
    std::vector<qint64> out(static_cast<size_t>(count));
    std::iota(out.begin(), out.end(), first);
    return out;
}

TEST(ViewBlocksTest, RowsReadJoinTheBlockBeforeThemWhileItHasRoom) {
    ViewBlocks blocks;
    blocks.add(0, ids(100, 10));
    blocks.add(10, ids(110, 5));  // joins
    blocks.add(30, ids(130, 3));  // a block of its own after a gap
    blocks.add(20, ids(120, 2));  // between them, touching neither
    // The first block grows to 15 rows, positions 0..14. The block at 20 ends at 22, short of 30,
    // so the three blocks stay apart, and 15 + 2 + 3 = 20 rows are read.
    EXPECT_EQ(shape(blocks),
              (std::vector<std::string>{"0:100..114", "20:120..121", "30:130..132"}));
    EXPECT_EQ(blocks.readRows(), 20);
    ViewBlocks full;
    full.add(0, ids(0, ViewBlocks::kBlockRows + 3));  // a block is read at most this large
    // 515 rows from 0 make a full block of 512; as it has no room left, the last 3 form a second
    // block starting at 512.
    ASSERT_EQ(full.blocks().size(), 2u);
    EXPECT_EQ(full.blocks()[1].start, ViewBlocks::kBlockRows);
}

TEST(ViewBlocksTest, PositionsAndGaps) {
    ViewBlocks blocks;
    blocks.add(5, ids(50, 5));
    blocks.add(20, ids(200, 5));
    struct Case {
        int pos;
        qint64 rowid;  // -1: not read
        int gapFirst;
        int gapLast;
    } cases[] = {{0, -1, 0, 5},    {4, -1, 0, 5},    {5, 50, 5, 5},     {9, 54, 9, 9},
                 {10, -1, 10, 20}, {19, -1, 10, 20}, {24, 204, 24, 24}, {25, -1, 25, 40}};
    // The blocks cover 5..9 and 20..24. Position 10 is at the first block's end, so its gap runs
    // to the next start, 20. Position 25 is past both, so its gap ends at the count, 40.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pos);
        const std::optional<qint64> id = blocks.rowidAt(c.pos);
        EXPECT_EQ(id.value_or(-1), c.rowid);
        EXPECT_EQ(blocks.gapAround(c.pos, 40), std::make_pair(c.gapFirst, c.gapLast));
    }
}

TEST(ViewBlocksTest, RowsAddedAndRemovedMoveTheBlocksAfterThem) {
    struct Case {
        const char* name;
        bool insert;
        int pos;
        std::vector<std::string> after;
    } cases[] = {
        {"added inside a block", true, 2, {"0:100..104", "21:200..202"}},
        {"added at a block's end joins it", true, 5, {"0:100..999", "21:200..202"}},
        {"added in a gap makes a block of its own",
         true,
         12,
         {"0:100..104", "12:999..999", "21:200..202"}},
        {"added into no block at all", true, 30, {"0:100..104", "20:200..202", "30:999..999"}},
        {"added at a block's start", true, 20, {"0:100..104", "20:999..202"}},
        {"removed inside a block", false, 1, {"0:100..104", "19:200..202"}},
        {"removed in a gap", false, 7, {"0:100..104", "19:200..202"}},
        {"removed as a block's last row", false, 22, {"0:100..104", "20:200..201"}},
    };
    // Each case starts from 0..4 (ids 100..104) and 20..22 (ids 200..202). Adding at 2 makes the
    // first block six rows long with its ends unchanged and moves the second to 21. Adding at 20
    // joins the second block at its front, and that block keeps its start.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewBlocks blocks;
        blocks.add(0, ids(100, 5));
        blocks.add(20, ids(200, 3));
        if (c.insert)
            blocks.insert(c.pos, 999);
        else
            blocks.remove(c.pos);
        EXPECT_EQ(shape(blocks), c.after);
    }
    ViewBlocks single;
    single.add(3, ids(7, 1));
    single.add(10, ids(20, 2));
    // Removing the only row at 3 erases its block, so the block at 10 moves back to 9 and id 21 is
    // then at position 10.
    single.remove(3);  // the block goes, the next moves back
    EXPECT_EQ(shape(single), (std::vector<std::string>{"9:20..21"}));
    EXPECT_EQ(single.findAnywhere(21), 10);
    EXPECT_EQ(single.findAnywhere(7), -1);
}

TEST(ViewBlocksTest, ABlockThatGrewTwiceTheReadSizeIsSplit) {
    ViewBlocks blocks;
    blocks.add(0, ids(0, ViewBlocks::kBlockRows));
    // Inserting at position 1 keeps id 0 first. The 513th insert makes 1025 rows, more than twice
    // 512, and the block splits into 512 and 513.
    for (int i = 0; i <= ViewBlocks::kBlockRows; ++i)
        blocks.insert(1, 100000 + i);
    ASSERT_EQ(blocks.blocks().size(), 2u);
    EXPECT_EQ(blocks.blocks()[1].start, ViewBlocks::kBlockRows);
    EXPECT_EQ(blocks.readRows(), 2 * ViewBlocks::kBlockRows + 1);
    // Ids 1..511 were pushed behind the 513 inserted rows, so the last position, 1024, holds id
    // 511.
    EXPECT_EQ(blocks.rowidAt(2 * ViewBlocks::kBlockRows).value_or(-1), ViewBlocks::kBlockRows - 1);
}

}  // namespace
