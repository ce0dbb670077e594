// The lists of lookup controls.
#include "lookup_list_model.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QListView>
#include <QScreen>
#include <algorithm>

#include "db/dataset.h"

namespace ui {

namespace {

// Entries kept at most; a list scrolled further reads its rows again.
constexpr int kKeptEntries = 4096;

}  // namespace

LookupListModel::LookupListModel(std::function<db::TField*()> field, QObject* parent)
    : QAbstractListModel(parent), field_(std::move(field)) {
    // The open model reads its row count from the lookup data set at once. A field without a
    // lookup set-up gives no rows.
    db::TField* lookup = lookupField();
    rows_ = lookup ? lookup->LookupDataSet->lookupCount() : 0;
}

// The closed model reads nothing from the data set until reload is called.
LookupListModel::LookupListModel(std::function<db::TField*()> field, Closed, QObject* parent)
    : QAbstractListModel(parent), field_(std::move(field)), closed_(true) {}

db::TField* LookupListModel::lookupField() const {
    // field_ is called on each use, so the model follows whatever field the callback returns at
    // that moment. A field that is not a lookup, or that has no lookup data set, counts as none.
    db::TField* field = field_();
    if (!field || !field->Lookup() || !field->LookupDataSet)
        return nullptr;
    return field;
}

int LookupListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

// Rows are read from the data set one at a time and cached. A closed model never reads, and gives
// an empty pair for an uncached row.
const std::pair<QVariant, QVariant>& LookupListModel::entry(int row) const {
    if (auto found = entries_.constFind(row); found != entries_.constEnd())
        return *found;
    if (closed_) {
        static const std::pair<QVariant, QVariant> none;
        return none;
    }
    // When the cache reaches kKeptEntries it is emptied whole rather than trimmed, so at most 4096
    // rows are held. A missing field caches an empty pair.
    if (entries_.size() >= kKeptEntries)
        entries_.clear();
    std::pair<QVariant, QVariant> read;
    if (db::TField* field = lookupField())
        read =
            field->LookupDataSet->lookupRow(row, field->LookupKeyFields, field->LookupResultField);
    return *entries_.insert(row, std::move(read));
}

QVariant LookupListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_)
        return QVariant();
    // KeyRole gives the row's key. Display and edit roles give the result value as the field
    // formats it, and other roles give nothing.
    if (role == KeyRole)
        return entry(index.row()).first;
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    db::TField* field = lookupField();
    return field ? field->displayTextOf(entry(index.row()).second) : QString();
}

QModelIndexList LookupListModel::match(const QModelIndex& start, int role, const QVariant& value,
                                       int hits, Qt::MatchFlags flags) const {
    db::TField* field = lookupField();
    const Qt::MatchFlags kind = flags & Qt::MatchTypeMask;
    // Only single-hit, non-recursive StartsWith searches on the display role of a top-level index
    // go to the data set's own lookupMatch. Every other search uses the generic row-by-row match.
    if (!field || role != Qt::DisplayRole || hits != 1 || kind != Qt::MatchStartsWith ||
        (flags & Qt::MatchRecursive) || start.parent().isValid())
        return QAbstractListModel::match(start, role, value, hits, flags);
    // A closed model answers such a search with no match, so typing in a closed list reads nothing
    // from the data set.
    if (closed_)
        return {};
    const QString text = value.toString();
    const Qt::CaseSensitivity cs =
        flags & Qt::MatchCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // A negative start row is searched from row 0, and MatchWrap lets the data set continue from
    // the top.
    const int row = field->LookupDataSet->lookupMatch(
        field->LookupResultField,
        [&](const QVariant& result) { return field->displayTextOf(result).startsWith(text, cs); },
        std::max(0, start.row()), flags & Qt::MatchWrap);
    // A row at or past the counted rows counts as no match.
    if (row < 0 || row >= rows_)
        return {};
    return {index(row, start.column())};
}

void LookupListModel::reload() {
    // Resets to an open model: the cache is dropped, the closed key is forgotten and the row count
    // is read again. This happens inside begin/endResetModel so that views drop their indexes.
    beginResetModel();
    entries_.clear();
    closed_ = false;
    closedKey_ = QVariant();
    db::TField* field = lookupField();
    rows_ = field ? field->LookupDataSet->lookupCount() : 0;
    endResetModel();
}

void LookupListModel::showClosed(const QVariant& key, const QVariant& result) {
    beginResetModel();
    entries_.clear();
    closedKey_ = key;
    // A closed list holds only the current value: one row with key and result, or no row when the
    // key is null or invalid.
    rows_ = key.isValid() && !key.isNull() ? 1 : 0;
    if (rows_ == 1)
        entries_.insert(0, {key, result});
    endResetModel();
}

int LookupListModel::openList() {
    // The key is taken before reload, which forgets it. The result is that key's row in the full
    // list, or -1.
    const QVariant key = closedKey_;
    reload();
    return rowOfKey(key);
}

int LookupListModel::rowOfKey(const QVariant& key) const {
    db::TField* field = lookupField();
    if (!field || !key.isValid() || key.isNull())
        return -1;
    // In a closed model the single row is compared with the key. Otherwise the data set finds the
    // position, and a position at or past the counted rows gives -1.
    if (closed_)
        return rows_ == 1 && entry(0).first == key ? 0 : -1;
    const int row = field->LookupDataSet->lookupPosition(field->LookupKeyFields, key);
    return row < rows_ ? row : -1;
}

QVariant LookupListModel::keyAt(int row) const {
    // A row out of range gives an invalid key without reading the data set.
    return row >= 0 && row < rows_ ? entry(row).first : QVariant();
}

void LookupListModel::attach(QComboBox* box, LookupListModel* model) {
    // The box's width is its own, not that of its widest entry; the list
    // drops below the box and measures only the entries it shows, each
    // as high as the others.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    if (auto* list = qobject_cast<QListView*>(box->view()))
        list->setUniformItemSizes(true);
    box->setModel(model);
}

void LookupListModel::widenPopup(QComboBox* box) {
    QAbstractItemView* list = box->view();
    QWidget* popup = list ? list->window() : nullptr;
    // Only a drop-down that is shown in a window of its own gets widened.
    if (!popup || popup == box->window() || !popup->isVisible())
        return;
    const int rows = box->model()->rowCount();
    // Only the rows around the current one are measured, not the whole list. If kMeasuredEntries
    // were 20, then with 1000 rows and current row 500, rows 490 to 509 are measured; with current
    // row 5, rows 0 to 19 are measured.
    const int first = std::clamp(box->currentIndex() - kMeasuredEntries / 2, 0,
                                 std::max(0, rows - kMeasuredEntries));
    const int last = std::min(rows, first + kMeasuredEntries);
    int widest = 0;
    for (int row = first; row < last; ++row)
        widest = std::max(widest, list->sizeHintForIndex(box->model()->index(row, 0)).width());
    // The frame, the margins and the scroll bar around the entries.
    const int around = popup->width() - list->viewport()->width();
    QRect placed = popup->geometry();
    const QScreen* screen = box->screen();
    const QRect room = screen ? screen->availableGeometry() : placed;
    // The popup only grows and is never wider than the screen's available area. An unchanged width
    // leaves it where it is.
    const int width = std::min(std::max(placed.width(), widest + around), room.width());
    if (width == placed.width())
        return;
    // The left edge moves left just enough to keep the wider popup on the screen, but never past
    // the screen's left edge. For example, a 300-pixel popup at x 1700 on a screen ending at x
    // 1919 starts at 1620.
    const int left = std::max(room.left(), std::min(placed.left(), room.right() + 1 - width));
    popup->setGeometry(left, placed.top(), width, placed.height());
}

}  // namespace ui
