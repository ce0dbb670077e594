// Combo boxes.
#include "combo_box.h"

#include <QLineEdit>

#include "dispatch.h"

namespace ui {

TComboBox::TComboBox(QWidget* owner, const QString& name) : TWidgetControl<QComboBox>(owner, name) {
    applyStyle();
    // Qt emits activated only for the user's choices, so code that sets the index never reaches
    // OnChange. Choosing the item already shown is not a change.
    QObject::connect(this, &QComboBox::activated, this, [this](int index) {
        bool differs = index != itemIndex_;
        itemIndex_ = index;
        if (differs)
            dispatch([this] { changed(); });
    });
}

void TComboBox::SetStyle(TComboBoxStyle style) {
    if (style == style_)
        return;
    style_ = style;
    applyStyle();
}

void TComboBox::applyStyle() {
    // The text is saved before setEditable switches the mode and is shown again after it, so it
    // survives a style change. In csDropDownList, a text that matches no item is lost.
    QString text = Text();
    setEditable(style_ == csDropDown);
    if (QLineEdit* edit = lineEdit()) {
        // Typing keeps exactly what was typed: no completion, no new items.
        setCompleter(nullptr);
        setInsertPolicy(QComboBox::NoInsert);
        // Typing always sets ItemIndex to -1, even when the typed text equals an item.
        QObject::connect(edit, &QLineEdit::textEdited, this, [this] {
            itemIndex_ = -1;
            dispatch([this] { changed(); });
        });
    }
    showText(text);
}

QStringList TComboBox::Items() const {
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    return items;
}

void TComboBox::SetItems(const QStringList& items) {
    QString text = Text();
    // clear drops the current index; showing the saved text again makes ItemIndex point at that
    // text in the new list.
    clear();
    addItems(items);
    showText(text);
}

void TComboBox::AddItem(const QString& item) {
    QString text = Text();
    addItem(item);
    showText(text);
}

void TComboBox::SetItemIndex(int index) {
    // Any out-of-range index, -1 included, clears the choice; an editable box also empties its
    // text.
    if (index < 0 || index >= count()) {
        itemIndex_ = -1;
        setCurrentIndex(-1);
        if (isEditable())
            setEditText(QString());
        return;
    }
    itemIndex_ = index;
    setCurrentIndex(index);
}

QString TComboBox::Text() const {
    if (isEditable())
        return currentText();
    // A list-only box reads its text from itemIndex_ rather than from the widget's current text.
    return itemIndex_ >= 0 ? itemText(itemIndex_) : QString();
}

void TComboBox::SetText(const QString& text) {
    showText(text);
}

void TComboBox::showText(const QString& text) {
    // The match is exact and case-sensitive: "abc" does not select "ABC". With duplicate items,
    // the first one wins.
    int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        SetItemIndex(index);
        return;
    }
    itemIndex_ = -1;
    setCurrentIndex(-1);
    // A list-only box cannot show a text that is not among its items, so its text becomes empty.
    if (isEditable())
        setEditText(text);
}

void TComboBox::changed() {
    if (OnChange)
        OnChange();
}

}  // namespace ui
