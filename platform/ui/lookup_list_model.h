// The entries of a lookup control's drop-down list: the rows of the lookup
// field's data set in that data set's order, each shown by the lookup's
// result value and holding its key (KeyRole, the role QComboBox::currentData
// reads). Rows are read from the data set where the list shows them, so that
// a list on a million rows opens at once and holds only what was shown. The
// number of rows is read when the model is made and when it is told to read
// the list again. A model made closed (a grid's lookup cell, whose list is
// mostly never opened) holds only the entry the closed box shows, so that
// entering the cell reads neither the number of rows nor where that entry
// stands among them; the whole list is read when it is opened.
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QVariant>
#include <functional>
#include <utility>

class QComboBox;

namespace db {
class TField;
}

namespace ui {

class LookupListModel : public QAbstractListModel {
  public:
    static constexpr int KeyRole = Qt::UserRole;

    // field gives the lookup field whose list this is (it may change, or be
    // gone, while the model lives).
    LookupListModel(std::function<db::TField*()> field, QObject* parent);
    // A closed model: its one entry is shown until openList.
    struct Closed {};
    LookupListModel(std::function<db::TField*()> field, Closed, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The list's search for typed letters (the first entry from start on
    // whose text begins with them) runs in the data set, in one pass over
    // its rows, instead of reading the entries one by one; other searches
    // are the model's usual ones.
    QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits,
                          Qt::MatchFlags flags) const override;

    // Reads the number of rows again and forgets the rows read.
    void reload();
    // While the list is closed: the one entry shown is the given key with
    // its result (the box shows it at row 0).
    void showClosed(const QVariant& key, const QVariant& result);
    bool closed() const { return closed_; }
    // Reads the whole list (a closed model stops being closed); the row of
    // the entry that was shown closed, -1 when it is not in the list.
    int openList();
    // The row of the first entry with that key, -1 when none.
    int rowOfKey(const QVariant& key) const;
    QVariant keyAt(int row) const;

    // Gives the combo box this list: its size and its list's layout no
    // longer visit every entry, and the list drops below the box.
    static void attach(QComboBox* box, LookupListModel* model);
    // Widens the box's open list so that its entries show whole: as wide as
    // the widest of the entries around the current one (up to
    // kMeasuredEntries of them: all of a short list), never narrower than
    // the box, and within the screen, moved left where it would pass its
    // right edge.
    static void widenPopup(QComboBox* box);
    static constexpr int kMeasuredEntries = 1000;

  private:
    db::TField* lookupField() const;
    const std::pair<QVariant, QVariant>& entry(int row) const;

    std::function<db::TField*()> field_;
    int rows_ = 0;
    bool closed_ = false;
    QVariant closedKey_;
    // Entries read, by row; forgotten when they grow past a limit.
    mutable QHash<int, std::pair<QVariant, QVariant>> entries_;
};

}  // namespace ui
