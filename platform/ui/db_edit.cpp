// Data-aware edits.
#include "db_edit.h"

#include <QApplication>
#include <QKeyEvent>

#include "db/dataset.h"
#include "dispatch.h"

namespace ui {

bool isEditingKey(const QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        return true;
    if (event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut) ||
        event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))
        return true;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

TDBEdit::TDBEdit(QWidget* owner, const QString& name) : TEdit(owner, name) {
    link_.onDataChange = [this](db::TField* written) { showField(written); };
    link_.onStateChange = [this] { updateReadOnly(); };
    link_.onUpdateData = [this] { writeField(); };
    updateReadOnly();
}

void TDBEdit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    updateReadOnly();
}

void TDBEdit::showField(db::TField* written) {
    db::TField* field = link_.field();
    if (written && written != field && isModified())
        return;
    QString text = field ? field->Text() : QString();
    SetMaxLength(field && field->DataType() == db::ftString ? field->Size() : 0);
    if (text != Text()) {
        setText(text);  // runs OnChange
    } else if (!written || written == field) {
        // Another record (or this field written again) counts as a change
        // even with the same text; a write of another field does not.
        dispatch([this] { changed(); });
    }
    setModified(false);
    updateReadOnly();
}

void TDBEdit::updateReadOnly() {
    db::TField* field = link_.field();
    setReadOnly(readOnly_ || !link_.canModify(field));
}

void TDBEdit::writeField() {
    db::TField* field = link_.field();
    if (!field || !isModified())
        return;
    link_.edit();
    QString text = Text();
    field->SetText(text);
    setModified(false);
}

void TDBEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && isModified()) {
        showField();
        selectAll();
        event->accept();
        return;
    }
    if (isEditingKey(event)) {
        // Whether the record can be written now (the data source's AutoEdit
        // may have changed since the field was shown).
        updateReadOnly();
        // Start the edit before the key changes the text: starting an insert
        // shows the new, empty record first.
        if (isReadOnly() || (!link_.editing() && !dispatch([this] { link_.edit(); }))) {
            event->accept();
            return;
        }
    }
    TEdit::keyPressEvent(event);
}

void TDBEdit::doExit() {
    writeField();
    TEdit::doExit();
}

}  // namespace ui
