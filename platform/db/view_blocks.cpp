/*
 * Keeps the row ids of the positions a table has read as a vector of blocks, sorted by start and
 * not overlapping, each holding consecutive positions. Lookups first find, by binary search on the
 * starts, the last block starting at or before a position, then check the position against that
 * block's end. Rows read come in through add, which appends to a block ending exactly where they
 * begin while it holds fewer than kBlockRows, or else opens new blocks of at most that size.
 * insert and remove, for rows the program itself added or deleted, also move the start of every
 * later block by one.
 */
#include "view_blocks.h"

#include <algorithm>

namespace db {

namespace {

// The index of the last block starting at or before pos, or -1.
int lastStartingBy(const std::vector<ViewBlocks::Block>& blocks, int pos) {
    // upper_bound finds the first block starting after pos, and the one before it is the answer.
    // Starts 0 and 20 with pos 20 give index 1; pos 3 with a first block at 5 gives -1.
    auto it = std::upper_bound(blocks.begin(), blocks.end(), pos,
                               [](int p, const ViewBlocks::Block& b) { return p < b.start; });
    return int(it - blocks.begin()) - 1;
}

}  // namespace

void ViewBlocks::clear() {
    blocks_.clear();
}

int ViewBlocks::blockAt(int pos) const {
    const int i = lastStartingBy(blocks_, pos);
    return i >= 0 && pos < blocks_[size_t(i)].end() ? i : -1;
}

std::optional<qint64> ViewBlocks::rowidAt(int pos) const {
    // Past the last block: a walk reading on asks this for every row.
    if (blocks_.empty() || pos >= blocks_.back().end())
        return std::nullopt;
    const int i = blockAt(pos);
    if (i < 0)
        return std::nullopt;
    const Block& b = blocks_[size_t(i)];
    return b.rowids[size_t(pos - b.start)];
}

std::pair<int, int> ViewBlocks::gapAround(int pos, int count) const {
    // first is the end of the block before pos, or 0; last is the start of the next block, or
    // count. With blocks 5..9 and 20..24, pos 12 gives 10 to 20.
    const int i = lastStartingBy(blocks_, pos);
    if (i >= 0 && pos < blocks_[size_t(i)].end())
        return {pos, pos};
    const int first = i >= 0 ? blocks_[size_t(i)].end() : 0;
    const int last = size_t(i + 1) < blocks_.size() ? blocks_[size_t(i + 1)].start : count;
    return {first, last};
}

int ViewBlocks::readRows() const {
    int n = 0;
    for (const Block& b : blocks_)
        n += int(b.rowids.size());
    return n;
}

void ViewBlocks::add(int start, const std::vector<qint64>& rowids) {
    size_t k = 0;
    // Each turn either tops up the block that ends exactly at pos, to at most kBlockRows, or puts
    // a new block of up to kBlockRows right after index i, which keeps the blocks in order by
    // start. Adding 515 rows at 0 to no blocks gives 512 rows at 0 and 3 at 512.
    while (k < rowids.size()) {
        const int pos = start + int(k);
        const int i = lastStartingBy(blocks_, pos);
        const size_t left = rowids.size() - k;
        if (i >= 0 && blocks_[size_t(i)].end() == pos &&
            blocks_[size_t(i)].rowids.size() < size_t(kBlockRows)) {
            Block& b = blocks_[size_t(i)];
            const size_t take = std::min(left, size_t(kBlockRows) - b.rowids.size());
            b.rowids.insert(b.rowids.end(), rowids.begin() + qsizetype(k),
                            rowids.begin() + qsizetype(k + take));
            k += take;
            continue;
        }
        const size_t take = std::min(left, size_t(kBlockRows));
        Block b;
        b.start = pos;
        b.rowids.assign(rowids.begin() + qsizetype(k), rowids.begin() + qsizetype(k + take));
        blocks_.insert(blocks_.begin() + (i + 1), std::move(b));
        k += take;
    }
}

void ViewBlocks::add(int pos, qint64 rowid) {
    // Rows read in order after the last block are appended without a search when that block ends
    // at pos and has room.
    if (!blocks_.empty() && blocks_.back().end() == pos &&
        blocks_.back().rowids.size() < size_t(kBlockRows)) {
        blocks_.back().rowids.push_back(rowid);
        return;
    }
    add(pos, std::vector<qint64>{rowid});
}

void ViewBlocks::insert(int pos, qint64 rowid) {
    const int i = lastStartingBy(blocks_, pos);
    // A position inside a block or right at its end joins that block.
    const bool joins = i >= 0 && pos <= blocks_[size_t(i)].end();
    size_t shiftFrom = size_t(i + 1);
    if (joins) {
        Block& b = blocks_[size_t(i)];
        const size_t offset = size_t(pos - b.start);
        b.rowids.insert(b.rowids.begin() + qsizetype(offset), rowid);
        // A row put at offset 0 becomes the block's first row, so the key kept for the old first
        // row no longer applies.
        if (offset == 0)
            b.firstKey.reset();
    } else {
        // Between rows not read: a block of its own, so that the row is
        // known where it is (a view read whole has no rows to read it from).
        Block b;
        b.start = pos;
        b.rowids.push_back(rowid);
        blocks_.insert(blocks_.begin() + (i + 1), std::move(b));
        // The new block sits at i+1, so shifting starts after it. A joined block keeps its start
        // and only the blocks after it move.
        ++shiftFrom;
    }
    for (size_t j = shiftFrom; j < blocks_.size(); ++j)
        ++blocks_[j].start;
    // Only a joined block can grow; a new block holds one row.
    if (joins)
        splitLarge(size_t(i));
}

void ViewBlocks::remove(int pos) {
    const int i = blockAt(pos);
    // When pos lies in a gap, the shift still starts after the last block before it, because that
    // gap becomes one shorter.
    size_t shiftFrom = size_t(lastStartingBy(blocks_, pos) + 1);
    if (i >= 0) {
        Block& b = blocks_[size_t(i)];
        const size_t offset = size_t(pos - b.start);
        b.rowids.erase(b.rowids.begin() + qsizetype(offset));
        if (offset == 0)
            b.firstKey.reset();
        if (b.rowids.empty()) {
            blocks_.erase(blocks_.begin() + i);
            // The emptied block is gone, so the block that followed it now sits at index i and
            // must move back too.
            shiftFrom = size_t(i);
        }
    }
    for (size_t j = shiftFrom; j < blocks_.size(); ++j)
        --blocks_[j].start;
}

void ViewBlocks::keyChanged(int pos) {
    const int i = blockAt(pos);
    // Only the key of a block's first row is kept, so a change at any other row needs nothing.
    if (i >= 0 && blocks_[size_t(i)].start == pos)
        blocks_[size_t(i)].firstKey.reset();
}

int ViewBlocks::find(const Block& block, qint64 rowid) {
    auto it = std::find(block.rowids.begin(), block.rowids.end(), rowid);
    // A linear scan of one block; the position is the block's start plus the index found.
    return it == block.rowids.end() ? -1 : block.start + int(it - block.rowids.begin());
}

int ViewBlocks::findAnywhere(qint64 rowid) const {
    for (const Block& b : blocks_) {
        const int pos = find(b, rowid);
        if (pos >= 0)
            return pos;
    }
    return -1;
}

void ViewBlocks::splitLarge(size_t index) {
    Block& b = blocks_[index];
    // Splits only past twice kBlockRows. 1025 rows become a head of 512, which keeps its start and
    // firstKey, and a tail of 513 starting 512 later with no key kept.
    if (b.rowids.size() <= size_t(2 * kBlockRows))
        return;
    Block tail;
    tail.start = b.start + kBlockRows;
    tail.rowids.assign(b.rowids.begin() + kBlockRows, b.rowids.end());
    b.rowids.resize(size_t(kBlockRows));
    blocks_.insert(blocks_.begin() + qsizetype(index + 1), std::move(tail));
}

}  // namespace db
