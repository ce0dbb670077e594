// Data grids.
#include "db_grid.h"

#include <cmath>
#include <cstdlib>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>

#include "db/dataset.h"
#include "db/errors.h"
#include "db_grid_delegate.h"
#include "db_grid_model.h"
#include "dialog_service.h"
#include "dispatch.h"
#include "form.h"
#include "message_dlg.h"

namespace ui {

class TDBGrid::Link : public db::DataLink {
  public:
    explicit Link(TDBGrid* grid) : grid_(grid) {}

  protected:
    void dataEvent(db::DataEvent event, db::TField*) override { grid_->dataEvent(event); }

  private:
    TDBGrid* grid_;
};

TDBGrid::TDBGrid(QWidget* owner, const QString& name)
    : TWidgetControl<QTableView>(owner, name),
      link_(std::make_unique<Link>(this)),
      model_(new DBGridModel(this)),
      delegate_(new DBGridDelegate(this)),
      columns_(this) {
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setFixedWidth(16);
    horizontalHeader()->setHighlightSections(false);
    updateEditTriggers();
}

TDBGrid::~TDBGrid() {
    link_->setDataSource(nullptr);
}

db::TDataSource* TDBGrid::DataSource() const {
    return link_->dataSource();
}

void TDBGrid::SetDataSource(db::TDataSource* source) {
    dropEditor();
    link_->setDataSource(source);
}

db::TDataSet* TDBGrid::dataSet() const {
    return link_->dataSet();
}

void TDBGrid::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    if (readOnly)
        dropEditor();
    updateEditTriggers();
}

void TDBGrid::updateEditTriggers() {
    setEditTriggers(readOnly_
                        ? QAbstractItemView::NoEditTriggers
                        : QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                              QAbstractItemView::EditKeyPressed);
}

void TDBGrid::SetSelectedIndex(int column) {
    if (column < 0 || column >= columnCount())
        return;
    if (model_->rowCount() == 0) {
        // A hidden grid is in that column when it is shown.
        selectedColumn_ = column;
        return;
    }
    const int row = std::max(0, currentDataRow());
    scrollToRow(row, EnsureVisible);
    setCurrentIndex(model_->cell(row, column));
}

int TDBGrid::columnCount() const {
    if (columns_.Count() > 0)
        return columns_.Count();
    db::TDataSet* ds = dataSet();
    return ds && ds->Active() ? ds->FieldCount() : 0;
}

db::TField* TDBGrid::columnField(int column) const {
    db::TDataSet* ds = dataSet();
    if (!ds || !ds->Active() || column < 0)
        return nullptr;
    if (columns_.Count() > 0) {
        TColumn* c = columns_.Items(column);
        return c ? ds->FindField(c->FieldName()) : nullptr;
    }
    return column < ds->FieldCount() ? ds->Fields()[size_t(column)] : nullptr;
}

QString TDBGrid::columnTitle(int column) const {
    if (columns_.Count() > 0) {
        TColumn* c = columns_.Items(column);
        return c ? c->Title() : QString();
    }
    db::TField* field = columnField(column);
    return field ? field->FieldName() : QString();
}

bool TDBGrid::columnEditable(int column) const {
    db::TDataSet* ds = dataSet();
    db::TField* field = columnField(column);
    if (readOnly_ || !ds || !field || !ds->CanModify())
        return false;
    bool editing = ds->State() == db::dsEdit || ds->State() == db::dsInsert;
    if (!editing && DataSource() && !DataSource()->AutoEdit)
        return false;
    if (field->Lookup()) {
        db::TField* key = ds->FindField(field->KeyFields);
        return key && !key->ReadOnly;
    }
    return field->FieldKind() == db::fkData && !field->ReadOnly;
}

void TDBGrid::columnsChanged() {
    dropEditor();
    model_->reload();
    applyColumnWidths();
    syncCurrent();
}

void TDBGrid::updateRowHeader(int row) {
    // The section is repainted directly. Telling the view that the header
    // data changed would also make the view and both its headers lay
    // themselves out again, which the view does while it paints: a header
    // repainted then is drawn over whatever lies above the grid (another
    // window of the frame, the frame's menu bar), not only where it shows.
    QHeaderView* header = verticalHeader();
    header->viewport()->update(0, header->sectionViewportPosition(row), header->viewport()->width(),
                               header->sectionSize(row));
}

void TDBGrid::applyColumnWidths() {
    // A column without a width of its own holds its field's display width in
    // the characters its values are made of, and its title, with room for
    // the cell's margins: a text field (codes, names) in the average width
    // of capital letters and digits, the widest characters codes are made
    // of; a number, date or flag in digits.
    const QFontMetrics metrics = fontMetrics();
    const int digitWidth =
        std::max(metrics.averageCharWidth(), metrics.horizontalAdvance(QLatin1Char('0')));
    const QString codeCharacters = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const qreal codeWidth =
        QFontMetricsF(font()).horizontalAdvance(codeCharacters) / qreal(codeCharacters.size());
    for (int c = 0; c < columnCount(); ++c) {
        TColumn* column = columns_.Items(c);
        int width = column ? column->Width() : 0;
        if (width <= 0) {
            db::TField* field = columnField(c);
            int chars = field ? field->DisplayWidth() : 10;
            int valuesWidth = field && field->DataType() == db::ftString
                                  ? int(std::ceil(chars * codeWidth))
                                  : chars * digitWidth;
            width = std::max(valuesWidth, metrics.horizontalAdvance(columnTitle(c))) + 12;
        }
        setColumnWidth(c, width);
    }
}

void TDBGrid::dataEvent(db::DataEvent event) {
    switch (event) {
        case db::DataEvent::ActiveChanged:
            dropEditor();
            model_->reload();
            applyColumnWidths();
            break;
        case db::DataEvent::DataSetChanged:
            // A grid not shown yet has no rows and no editor: it does not
            // count the data set's rows.
            if (model_->boundRows() != model_->totalRows())
                dropEditor();
            model_->rowsChanged();
            break;
        case db::DataEvent::Scrolled:
        case db::DataEvent::FieldChanged:
        case db::DataEvent::StateChanged:
            model_->valuesChanged();
            break;
        case db::DataEvent::UpdateData:
            // A post or a move is coming: the open cell's change goes first.
            if (!commitEditor()) {
                QString message = refused_.message;
                refused_ = {};
                throw db::Exception(message);
            }
            return;
    }
    syncCurrent();
}

void TDBGrid::syncCurrent() {
    db::TDataSet* ds = dataSet();
    if (!ds || !ds->Active() || model_->rowCount() == 0 || model_->columnCount() == 0)
        return;
    int row = std::clamp(ds->displayRowOfCurrent(), 0, model_->totalRows() - 1);
    // While the column events run, SelectedIndex names the column being left
    // but the grid is already in the new one: a field they write must not
    // move it back.
    int column =
        columnChanging_ && currentIndex().isValid() ? currentIndex().column() : selectedColumn_;
    column = std::clamp(column, 0, model_->columnCount() - 1);
    if (!model_->holdsRow(row)) {
        followingCurrent_ = true;
        scrollToRow(row, EnsureVisible);
        followingCurrent_ = false;
    }
    QModelIndex target = model_->cell(row, column);
    if (currentIndex() == target)
        return;
    syncing_ = true;
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    syncing_ = false;
    scrollTo(target);
}

int TDBGrid::currentDataRow() const {
    const QModelIndex current = currentIndex();
    if (current.isValid())
        return model_->rowOf(current);
    db::TDataSet* ds = dataSet();
    if (!ds || !ds->Active() || model_->totalRows() == 0)
        return -1;
    return std::clamp(ds->displayRowOfCurrent(), 0, model_->totalRows() - 1);
}

int TDBGrid::rowHeight() const {
    return std::max(1, verticalHeader()->defaultSectionSize());
}

void TDBGrid::updateGeometries() {
    // The view lays out its headers and the horizontal scroll bar, and sets
    // the vertical one over the window's rows; the vertical one is the
    // grid's, set over the data set's rows below.
    QScrollBar* bar = verticalScrollBar();
    {
        const QSignalBlocker blocker(bar);
        const int maximum = bar->maximum();
        const int pageStep = bar->pageStep();
        const int value = bar->value();
        const int offset = verticalHeader()->offset();
        QTableView::updateGeometries();
        bar->setRange(0, maximum);
        bar->setPageStep(pageStep);
        bar->setValue(value);
        verticalHeader()->setOffset(offset);
    }
    // Setting the range may show or hide the scroll bar, which resizes the
    // viewport and lays the rows out again: once more is enough.
    if (geometryDepth_ > 1)
        return;
    ++geometryDepth_;
    layoutRows();
    --geometryDepth_;
}

void TDBGrid::layoutRows() {
    // The rows that fit the viewport, counted as the view counts them: the
    // whole area when every row fits without scroll bars.
    const int total = model_->totalRows();
    const int height = rowHeight();
    QSize area = viewport()->size();
    const QSize maximum = maximumViewportSize();
    if (maximum.width() >= horizontalHeader()->length() &&
        qint64(maximum.height()) >= qint64(total) * height)
        area = maximum;
    const int fitting = std::max(1, std::min(total, area.height() / height));
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(0, std::max(0, total - fitting));
    bar->setPageStep(fitting);
    bar->setSingleStep(1);
    placeRows();
}

void TDBGrid::placeRows() {
    const QScrollBar* bar = verticalScrollBar();
    const int total = model_->totalRows();
    const int height = rowHeight();
    const int viewportHeight = viewport()->height();
    // The scroll bar's value is the row at the top; at its end the last row
    // ends at the bottom of the viewport, and the top row may show in part.
    int top = bar->value();
    int within = 0;
    if (bar->maximum() > 0 && top >= bar->maximum()) {
        const qint64 offset = std::max<qint64>(0, qint64(total) * height - viewportHeight);
        top = int(offset / height);
        within = int(offset % height);
    }
    const int shown = std::max(1, (within + viewportHeight + height - 1) / height);
    const int first = model_->windowFor(top, shown);
    const bool moved = first != model_->firstRow();
    if (moved) {
        // An open cell whose row the window no longer holds is written now.
        const QModelIndex current = currentIndex();
        if (editor_ && current.isValid()) {
            const int row = model_->rowOf(current);
            if (row < first || row >= first + model_->rowCount()) {
                if (!commitEditor()) {
                    showErrorLater(refused_.message);
                    refused_ = {};
                }
                dropEditor();
            }
        }
        model_->moveWindow(first);
        // The current cell comes back when the window holds its row again.
        db::TDataSet* ds = dataSet();
        if (!followingCurrent_ && !currentIndex().isValid() && ds && ds->Active() && total > 0) {
            const int row = std::clamp(ds->displayRowOfCurrent(), 0, total - 1);
            const QModelIndex cell = model_->cell(
                row, std::clamp(selectedColumn_, 0, std::max(0, model_->columnCount() - 1)));
            if (cell.isValid()) {
                const QSignalBlocker blocker(selectionModel());
                selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
            }
        }
    }
    QHeaderView* header = verticalHeader();
    const int offset = (top - model_->firstRow()) * height + within;
    const int dy = header->offset() - offset;
    if (dy == 0 && !moved)
        return;
    header->setOffset(offset);
    if (moved || std::abs(dy) >= viewportHeight) {
        // Every row shown is another row of the data set now, its header too.
        header->viewport()->update();
        viewport()->update();
        updateEditorGeometries();
    } else {
        viewport()->scroll(0, dy);
    }
}

void TDBGrid::scrollContentsBy(int dx, int dy) {
    if (dx != 0)
        QTableView::scrollContentsBy(dx, 0);
    if (dy != 0)
        placeRows();
}

void TDBGrid::scrollToRow(int row, ScrollHint hint) {
    const int total = model_->totalRows();
    if (row < 0 || row >= total)
        return;
    const int height = rowHeight();
    const int viewportHeight = viewport()->height();
    const qint64 y = qint64(row - model_->firstRow()) * height - verticalHeader()->offset();
    if (y < 0 || height > viewportHeight) {
        if (hint == EnsureVisible)
            hint = PositionAtTop;
    } else if (y + height > viewportHeight) {
        if (hint == EnsureVisible)
            hint = PositionAtBottom;
    }
    if (hint == EnsureVisible)
        return;
    int top = row;
    if (hint == PositionAtBottom || hint == PositionAtCenter) {
        const int space = hint == PositionAtCenter ? viewportHeight / 2 : viewportHeight;
        for (int used = height; top > 0 && used + height <= space; used += height)
            --top;
    }
    QScrollBar* bar = verticalScrollBar();
    if (bar->value() != top)
        bar->setValue(top);
    else
        placeRows();
}

void TDBGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid() || index.model() != model_)
        return;
    const int row = model_->rowOf(index);
    scrollToRow(row, hint);
    // The view scrolls to the column; the row shows already.
    const QModelIndex cell = model_->cell(row, index.column());
    if (cell.isValid() && rowHeight() <= viewport()->height())
        QTableView::scrollTo(cell, EnsureVisible);
}

QModelIndex TDBGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const int total = model_->totalRows();
    db::TDataSet* ds = dataSet();
    if (total == 0 || model_->columnCount() == 0 || !ds || !ds->Active())
        return QTableView::moveCursor(action, modifiers);
    // Scrolled away from the current row: the move starts from it.
    if (!currentIndex().isValid()) {
        scrollToRow(currentDataRow(), EnsureVisible);
        syncCurrent();
    }
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return QTableView::moveCursor(action, modifiers);
    // Rows are counted in the data set's rows, as the view counts them in
    // its own: a page is the viewport's height.
    const int row = model_->rowOf(current);
    const int height = rowHeight();
    const int viewportHeight = viewport()->height();
    int target = row;
    int column = current.column();
    switch (action) {
        case MoveUp:
            target = std::max(0, row - 1);
            break;
        case MoveDown:
            target = std::min(total - 1, row + 1);
            break;
        case MovePageUp: {
            const qint64 y =
                qint64(row) * height + height - 1 - (showGrid() ? 1 : 0) - viewportHeight;
            target = y < 0 ? 0 : int(y / height);
            break;
        }
        case MovePageDown: {
            const qint64 y = qint64(row) * height + viewportHeight;
            target = y >= qint64(total) * height ? total - 1 : int(y / height);
            break;
        }
        case MoveHome:
        case MoveEnd: {
            const QModelIndex moved =
                QTableView::moveCursor(action, modifiers & ~Qt::ControlModifier);
            if (moved.isValid())
                column = moved.column();
            if (modifiers & Qt::ControlModifier)
                target = action == MoveHome ? 0 : total - 1;
            break;
        }
        default: {
            // Across the columns; past the last one (or the first) the view
            // goes on in the next row (the previous), round to the first
            // (the last) from the end.
            const QModelIndex moved = QTableView::moveCursor(action, modifiers);
            if (!moved.isValid())
                return moved;
            column = moved.column();
            if (moved.row() != current.row()) {
                if (action == MovePrevious || action == MoveLeft)
                    target = row > 0 ? row - 1 : total - 1;
                else
                    target = row + 1 < total ? row + 1 : 0;
            }
            break;
        }
    }
    scrollToRow(target, EnsureVisible);
    return model_->cell(target, column);
}

void TDBGrid::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    if (model_->bound())
        return;
    model_->bind();
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(hiddenScroll_);
    syncCurrent();
}

void TDBGrid::hideEvent(QHideEvent* event) {
    QTableView::hideEvent(event);
    // A window minimized keeps its rows; so does a grid with a cell open.
    if (event->spontaneous() || editor_)
        return;
    hiddenScroll_ = verticalScrollBar()->value();
    model_->unbind();
}

void TDBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The base writes the editor of the cell being left.
    QTableView::currentChanged(current, previous);
    // The grid shows the cell; in an MDI child the frame shows it too.
    if (current.isValid() && (hasFocus() || focusStaysWith(this, QApplication::focusWidget()))) {
        if (TForm* form = ParentForm()) {
            scrollTo(current);
            form->scrollIntoView(viewport(), visualRect(current));
        }
    }
    if (syncing_) {
        if (current.isValid())
            selectedColumn_ = current.column();
        return;
    }
    if (refused_.cell.isValid()) {
        // The value of the cell left was refused: stay there, still editing.
        showErrorLater(refused_.message);
        reopenRefusedCell();
        return;
    }
    if (!current.isValid())
        return;
    if (previous.isValid() && current.column() != previous.column()) {
        columnChanging_ = true;
        selectedColumn_ = previous.column();
        dispatch(OnColExit);
        selectedColumn_ = current.column();
        dispatch(OnColEnter);
        columnChanging_ = false;
    }
    selectedColumn_ = current.column();
    if (!previous.isValid() || current.row() != previous.row())
        moveDataSetTo(model_->rowOf(current));
}

void TDBGrid::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
    QTableView::setSelection(rect, command);
    // The highlight is the current cell. A key or a click selects the cell
    // it moves to after making it current; where the grid refused the move
    // (the cell left holds a refused value), the current cell stayed, and so
    // does the highlight.
    const QModelIndex current = currentIndex();
    if (current.isValid() && !selectionModel()->isSelected(current))
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
}

void TDBGrid::moveDataSetTo(int row) {
    db::TDataSet* ds = dataSet();
    if (!ds || !ds->Active() || row >= ds->displayRowCount())
        return;
    dispatch([ds, row] { ds->moveToDisplayRow(row); });
    syncCurrent();
}

bool TDBGrid::writeCell(const QModelIndex& index, const QVariant& value, bool lookupKey) {
    db::TDataSet* ds = dataSet();
    db::TField* field = columnField(index.column());
    if (!ds || !field)
        return false;
    std::optional<QString> error = tryRun([&] {
        const int row = model_->rowOf(index);
        if (row != ds->displayRowOfCurrent() && row < ds->displayRowCount())
            ds->moveToDisplayRow(row);
        if (ds->State() != db::dsEdit && ds->State() != db::dsInsert)
            ds->Edit();
        if (lookupKey) {
            ds->FieldByName(field->KeyFields)->SetValue(value);
        } else {
            field->SetText(value.toString());
        }
    });
    if (!error)
        return true;
    refused_ = {index, lookupKey ? QString() : value.toString(), *error};
    return false;
}

void TDBGrid::reopenRefusedCell() {
    Refusal refused = refused_;
    refused_ = {};
    syncing_ = true;
    selectionModel()->setCurrentIndex(refused.cell, QItemSelectionModel::ClearAndSelect);
    syncing_ = false;
    if (!editor_)
        edit(refused.cell);
    if (auto* line = qobject_cast<QLineEdit*>(editor_.data())) {
        line->setText(refused.text);
        line->selectAll();
        DBGridDelegate::setEditorChanged(line, true);
        line->setFocus();
    }
}

void TDBGrid::startEdit() {
    db::TDataSet* ds = dataSet();
    if (!ds || !ds->Active() || ds->State() == db::dsEdit || ds->State() == db::dsInsert)
        return;
    dispatch([ds] { ds->Edit(); });
}

void TDBGrid::editorCreated(QWidget* editor) {
    editor_ = editor;
    editor->installEventFilter(this);
}

void TDBGrid::editorReleased(QWidget* editor) {
    if (editor_ == editor)
        editor_ = nullptr;
}

bool TDBGrid::commitCellEditor() {
    if (commitEditor())
        return true;
    showErrorLater(refused_.message);
    refused_ = {};
    // The refused text stays selected in its cell, to be typed over.
    if (auto* line = qobject_cast<QLineEdit*>(editor_.data()))
        line->selectAll();
    return false;
}

bool TDBGrid::commitEditor() {
    refused_ = {};
    if (!editor_ || !DBGridDelegate::editorChanged(editor_))
        return true;
    commitData(editor_);
    return !refused_.cell.isValid();
}

void TDBGrid::dropEditor() {
    if (!editor_)
        return;
    QWidget* editor = editor_;
    editor_ = nullptr;
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

bool TDBGrid::canAddRows() const {
    db::TDataSet* ds = dataSet();
    return !readOnly_ && ds && ds->Active() && ds->CanModify();
}

bool TDBGrid::openLookupList(const QModelIndex& index) {
    db::TField* field = columnField(index.column());
    if (!field || !field->Lookup() || !(model_->flags(index) & Qt::ItemIsEditable))
        return false;
    if (!editor_ && !edit(index, QAbstractItemView::AllEditTriggers, nullptr))
        return false;
    auto* list = qobject_cast<QComboBox*>(editor_.data());
    if (!list)
        return false;
    list->showPopup();
    return true;
}

void TDBGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex clicked = indexAt(event->position().toPoint());
    QTableView::mousePressEvent(event);
    pressedCell_ =
        event->button() == Qt::LeftButton && clicked.isValid() && currentIndex() == clicked
            ? QPersistentModelIndex(clicked)
            : QPersistentModelIndex();
}

void TDBGrid::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    // A click on a lookup cell opens its list (once the click has made it
    // the current cell). The list opens on the release: it drops below the
    // cell, and a release outside an open list would close it.
    const QModelIndex released = indexAt(event->position().toPoint());
    const QPersistentModelIndex pressed = std::exchange(pressedCell_, QPersistentModelIndex());
    if (event->button() == Qt::LeftButton && pressed.isValid() && released == pressed &&
        currentIndex() == released)
        openLookupList(released);
}

void TDBGrid::keyPressEvent(QKeyEvent* event) {
    db::TDataSet* ds = dataSet();
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    bool plain = modifiers == Qt::NoModifier;
    // F4 and Alt+Down open the list of a lookup cell.
    if ((event->key() == Qt::Key_F4 && plain) ||
        (event->key() == Qt::Key_Down && modifiers == Qt::AltModifier)) {
        if (openLookupList(currentIndex())) {
            event->accept();
            return;
        }
    }
    if (ds && ds->Active() && plain) {
        bool lastRow = currentDataRow() >= ds->displayRowCount() - 1;
        if (event->key() == Qt::Key_Down && lastRow && canAddRows()) {
            if (commitCellEditor() && !(ds->State() == db::dsInsert && !ds->Modified())) {
                dropEditor();
                dispatch([ds] { ds->Append(); });
                syncCurrent();
            }
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Insert && canAddRows()) {
            if (commitCellEditor()) {
                dropEditor();
                dispatch([ds] { ds->Insert(); });
                syncCurrent();
            }
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Escape && !editor_ &&
            (ds->State() == db::dsEdit || ds->State() == db::dsInsert)) {
            dispatch([ds] { ds->Cancel(); });
            event->accept();
            return;
        }
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !editor_) {
            edit(currentIndex());
            event->accept();
            return;
        }
    }
    if (ds && ds->Active() && event->key() == Qt::Key_Delete &&
        (event->modifiers() & Qt::ControlModifier) && canAddRows() && !ds->IsEmpty()) {
        dispatch([ds] {
            if (MessageDlg(QStringLiteral("Delete record?"), mtConfirmation, {mbOK, mbCancel}) !=
                mrCancel)
                ds->Delete();
        });
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool TDBGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && event->type() == QEvent::FocusIn)
        controlFocusIn(static_cast<QFocusEvent*>(event));
    return QTableView::eventFilter(watched, event);
}

bool TDBGrid::editorFocusOut(QWidget* editor, QFocusEvent* focus) {
    if (editor != editor_)
        return false;
    if (focusStaysWith(this, QApplication::focusWidget()))
        return false;
    // Leaving the grid from a cell editor: write the cell, then leave the
    // grid; a refused value keeps the focus in the cell.
    if (!commitCellEditor()) {
        editor_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    controlFocusOut(focus);
    return false;
}

void TDBGrid::settleInput() {
    if (!commitEditor()) {
        QString message = refused_.message;
        refused_ = {};
        throw db::Exception(message);
    }
    // A new row that was never typed into is dropped when the grid is left.
    db::TDataSet* ds = dataSet();
    if (ds && ds->State() == db::dsInsert && !ds->Modified())
        ds->Cancel();
}

void TDBGrid::doExit() {
    settleInput();
    TControl::doExit();
}

}  // namespace ui
