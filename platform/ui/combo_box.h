// TComboBox: a drop-down list. In the csDropDown style (the default) the user
// may also type a text; ItemIndex is the index of the item chosen from the
// list, and -1 once the text has been typed. OnChange runs when the user
// types or chooses an item, not when code sets the text or the index.
#pragma once

#include <QComboBox>
#include <QStringList>
#include <functional>

#include "control.h"

namespace ui {

enum TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public TWidgetControl<QComboBox> {
  public:
    TComboBox(QWidget* owner, const QString& name);

    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle style);

    QStringList Items() const;
    // Replaces the items; the text stays and ItemIndex follows it.
    void SetItems(const QStringList& items);
    void AddItem(const QString& item);

    int ItemIndex() const { return itemIndex_; }
    // Shows that item (-1: no item, an empty text).
    void SetItemIndex(int index);
    virtual QString Text() const;
    virtual void SetText(const QString& text);

    std::function<void()> OnChange;

  protected:
    // Runs when the user changed the text or the choice; the default runs
    // OnChange.
    virtual void changed();

  private:
    void applyStyle();
    void showText(const QString& text);

    TComboBoxStyle style_ = csDropDown;
    int itemIndex_ = -1;
};

}  // namespace ui
