/*
 * Test helpers that read a grid through its model and drive it with QTest input. Clicks go to the
 * viewport at the cell's centre, and settle then lets the resulting events run. Editors and lists
 * are found among the viewport's visible children. The gtest assertions in these helpers return
 * only from the helper, so the test goes on after a failure.
 */
#include "browse/common/testing/grid_actions.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include "ui/testing/window_test_support.h"

namespace browsetest {

QStringList columnTitles(const ui::TDBGrid* grid) {
    QStringList titles;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        titles << grid->model()->headerData(c, Qt::Horizontal).toString();
    return titles;
}

QStringList rowTexts(const ui::TDBGrid* grid, int row) {
    QStringList texts;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        texts << grid->model()->index(row, c).data().toString();
    return texts;
}

int shownRows(const ui::TDBGrid* grid) {
    return grid->model()->rowCount();
}

void clickCell(ui::TDBGrid* grid, int row, int column) {
    QModelIndex cell = grid->model()->index(row, column);
    // Scrolling first puts the cell's visual rectangle inside the viewport, where the click can
    // reach it.
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    uitest::settle();
}

void typeIntoCell(ui::TDBGrid* grid, int row, int column, const QString& text) {
    clickCell(grid, row, column);
    // The first key goes to the grid to open the editor; the rest go straight to the editor.
    QTest::keyClicks(grid, text.left(1));
    QLineEdit* editor = cellEditor(grid);
    ASSERT_NE(editor, nullptr) << "typing opened no cell editor";
    QTest::keyClicks(editor, text.mid(1));
}

QLineEdit* cellEditor(const ui::TDBGrid* grid) {
    for (QLineEdit* editor : grid->viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

QComboBox* openLookupList(ui::TDBGrid* grid, int row, int column) {
    clickCell(grid, row, column);
    // When the click opened no popup, the viewport is not searched.
    if (!QApplication::activePopupWidget())
        return nullptr;
    for (QComboBox* list : grid->viewport()->findChildren<QComboBox*>())
        if (list->isVisible())
            return list;
    return nullptr;
}

void pickFromList(QComboBox* list, const QString& text) {
    ASSERT_TRUE(list->view()->isVisible()) << "the list is not open";
    int wanted = list->findText(text);
    ASSERT_GE(wanted, 0) << "the list holds no " << text.toStdString();
    auto at = [list] { return list->view()->currentIndex().row(); };
    // The direction is chosen once. A key that does not move the current row fails the assertion
    // and ends the loop; for example, row 1 with 3 wanted takes Down twice.
    Qt::Key key = wanted > at() ? Qt::Key_Down : Qt::Key_Up;
    while (at() != wanted) {
        int before = at();
        uitest::typeKey(key);
        ASSERT_NE(at(), before) << "the list did not move";
    }
    uitest::typeKey(Qt::Key_Return);
}

}  // namespace browsetest
