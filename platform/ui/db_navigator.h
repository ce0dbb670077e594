// TDBNavigator: a row of buttons that move through and edit the data set of a
// data source: first, prior, next, last, insert, delete, edit, post, cancel,
// refresh (all ten unless VisibleButtons says otherwise). Each button is
// enabled only when its action makes sense in the data set's state and
// position. Delete asks "Delete record?" with OK and Cancel first. The
// navigator takes no keyboard focus, so the Tab key passes it by.
#pragma once

#include <QToolButton>
#include <QWidget>
#include <array>
#include <initializer_list>

#include "control.h"
#include "db/datasource.h"

namespace ui {

enum TNavigateBtn {
    nbFirst,
    nbPrior,
    nbNext,
    nbLast,
    nbInsert,
    nbDelete,
    nbEdit,
    nbPost,
    nbCancel,
    nbRefresh
};

// A set of navigator buttons.
class TButtonSet {
  public:
    TButtonSet() = default;
    TButtonSet(std::initializer_list<TNavigateBtn> buttons) {
        for (TNavigateBtn b : buttons)
            bits_ |= 1u << b;
    }
    static TButtonSet all() {
        TButtonSet set;
        set.bits_ = (1u << (nbRefresh + 1)) - 1;
        return set;
    }
    bool contains(TNavigateBtn b) const { return (bits_ >> b) & 1u; }

  private:
    unsigned bits_ = 0;
};

class TDBNavigator : public TWidgetControl<QWidget> {
  public:
    TDBNavigator(QWidget* owner, const QString& name);

    db::TDataSource* DataSource() const { return link_.dataSource(); }
    void SetDataSource(db::TDataSource* source) { link_.setDataSource(source); }
    TButtonSet VisibleButtons() const { return visible_; }
    void SetVisibleButtons(TButtonSet buttons);
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    // Asks before deleting (on by default).
    bool ConfirmDelete = true;

    // Does what the button does (nothing when it is disabled).
    void BtnClick(TNavigateBtn button);
    QToolButton* button(TNavigateBtn which) const { return buttons_[which]; }

  protected:
    // Its window becoming active again: another window (a report walking
    // the table) may have moved the data set to either end meanwhile, which
    // changes Bof or Eof without telling anyone.
    bool event(QEvent* event) override;

  private:
    class Link : public db::DataLink {
      public:
        explicit Link(TDBNavigator* navigator) : navigator_(navigator) {}

      protected:
        void dataEvent(db::DataEvent, db::TField*) override { navigator_->updateButtons(); }

      private:
        TDBNavigator* navigator_;
    };

    void updateButtons();
    void act(TNavigateBtn button);

    Link link_{this};
    std::array<QToolButton*, nbRefresh + 1> buttons_{};
    TButtonSet visible_ = TButtonSet::all();
    bool flat_ = false;
};

}  // namespace ui
