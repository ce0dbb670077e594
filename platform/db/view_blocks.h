// ViewBlocks: the row ids a table has read of its view, kept as blocks of
// consecutive positions; the positions between blocks have not been read.
// It knows nothing of SQLite: the table cursor reads the blocks and tells it
// of rows it added or removed itself, and the blocks after such a row move.
#pragma once

#include <QtGlobal>
#include <limits>
#include <optional>
#include <vector>

#include "sort_key.h"

namespace db {

class ViewBlocks {
  public:
    // A position whose row was no longer there when it was read (another
    // program deleted it): it shows as an empty row.
    static constexpr qint64 kMissing = std::numeric_limits<qint64>::min();
    // Blocks are read this large, and split when a block grows past twice
    // this by rows added.
    static constexpr int kBlockRows = 512;

    struct Block {
        int start = 0;
        std::vector<qint64> rowids;
        // The sort key of the first row, once it was needed.
        std::optional<SortKey> firstKey;
        int end() const { return start + int(rowids.size()); }
    };

    void clear();
    const std::vector<Block>& blocks() const { return blocks_; }
    std::vector<Block>& blocks() { return blocks_; }

    // The block holding the position, or -1.
    int blockAt(int pos) const;
    // The row id at the position, if it was read.
    std::optional<qint64> rowidAt(int pos) const;
    // The positions around pos that were not read: [first, last) with
    // first <= pos < last; empty (first == last == pos) when pos was read.
    std::pair<int, int> gapAround(int pos, int count) const;
    // How many positions have been read.
    int readRows() const;

    // Records rows read at positions start, start+1, ...; they must lie in
    // positions not read yet. Rows next to a block join it while it has room.
    void add(int start, const std::vector<qint64>& rowids);
    // Records one row read at a position not read yet.
    void add(int pos, qint64 rowid);

    // A row was added at pos by this program: the rows from pos on move one
    // on. When pos touches a block the row joins it, else it makes a block
    // of its own.
    void insert(int pos, qint64 rowid);
    // The row at pos was removed by this program: the rows after it move
    // one back.
    void remove(int pos);
    // The row at pos got another key and kept its place: a block it starts
    // forgets the key it kept of its first row.
    void keyChanged(int pos);

    // The position of the row id in the block, or -1.
    static int find(const Block& block, qint64 rowid);
    // The position of the row id in any block (a scan of every block), or -1.
    int findAnywhere(qint64 rowid) const;

  private:
    void splitLarge(size_t index);
    std::vector<Block> blocks_;  // by start, not overlapping
};

}  // namespace db
