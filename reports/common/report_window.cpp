/*
 * Builds the frame that the report windows share, plus the two button behaviours they reuse. The
 * constructor and the add helpers set up the form and create buttons, tables and the report
 * control as children of the window. previewCommand wraps a Preview handler: it snapshots every
 * data set among the window's descendants, runs the handler under a PreviewPreparation, and puts
 * the snapshot back only after a Cancel that came before page building. closeWhenConfirmed closes
 * the window only after every question got Yes.
 */
#include "report_window.h"

#include <QPointer>
#include <vector>

#include "db/database_dirs.h"
#include "db/query.h"
#include "report/preview_preparation.h"
#include "ui/message_dlg.h"

namespace reports {

ReportWindow::ReportWindow(QWidget* owner, const QString& name, int width, int height, int fontSize)
    : ui::TForm(owner, name) {
    SetCaption(name);
    SetPosition(ui::poScreenCenter);
    SetBounds(0, 0, width, height);
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(fontSize);
}

ui::TButton* ReportWindow::addButton(const QString& name, const QString& caption, int left, int top,
                                     int tabOrder, std::function<void()> onClick) {
    auto* button = new ui::TButton(this, name);
    button->SetBounds(left, top, 75, 25);
    button->SetCaption(caption);
    button->SetTabOrder(tabOrder);
    if (onClick)
        button->OnClick = std::move(onClick);
    return button;
}

db::TTable* ReportWindow::addTable(const QString& name, const QString& fileName) {
    auto* table = new db::TTable(this, name);
    table->SetDatabaseName(db::commonDatabaseDir());
    table->SetTableName(fileName);
    return table;
}

report::TQuickRep* ReportWindow::addReport(int left, int top, db::TDataSet* dataSet,
                                           report::TQRPaperSize paper) {
    // The object name is always QuickRep1, whatever window calls this.
    auto* rep = new report::TQuickRep(ui::controlParentFor(this), "QuickRep1");
    report::TQRPage page;
    page.PaperSize = paper;
    rep->SetPage(page);
    rep->move(left, top);
    rep->SetDataSet(dataSet);
    return rep;
}

namespace {

// What a Preview may change of a window's data set.
struct DataSetState {
    // A QPointer turns null if the data set is destroyed while the handler runs, and restore then
    // skips it.
    QPointer<db::TDataSet> dataSet;
    bool active;
    QString statement;  // of a query
};

std::vector<DataSetState> dataSetStates(QObject* window) {
    std::vector<DataSetState> states;
    // Data sets are no Q_OBJECT classes: findChildren cannot pick them out.
    for (QObject* child : window->findChildren<QObject*>()) {
        auto* dataSet = dynamic_cast<db::TDataSet*>(child);
        if (!dataSet)
            continue;
        auto* query = dynamic_cast<db::TQuery*>(dataSet);
        // Tables record an empty statement; only queries are later compared on their text.
        states.push_back({dataSet, dataSet->Active(), query ? query->SQL.Text() : QString()});
    }
    return states;
}

// Closes what was opened and opens again what was closed, each query with
// its statement as it was.
void restore(const std::vector<DataSetState>& states) {
    for (const DataSetState& state : states) {
        if (!state.dataSet)
            continue;
        auto* query = dynamic_cast<db::TQuery*>(state.dataSet.data());
        const bool changed = query && query->SQL.Text() != state.statement;
        // A query whose statement changed is closed even if it was open before, so the second loop
        // reopens it on the old text. For example, a query open on '00001'..'00003', reset to
        // '99999' and cancelled is closed, gets its text back and is reopened.
        if (state.dataSet->Active() && (!state.active || changed))
            state.dataSet->Close();
        if (changed)
            query->SQL.SetText(state.statement);
    }
    // Opening waits until every data set is closed and every statement is back, so nothing opens
    // against a half-restored window.
    for (const DataSetState& state : states) {
        if (state.dataSet && state.active && !state.dataSet->Active())
            state.dataSet->Open();
    }
}

}  // namespace

std::function<void()> ReportWindow::previewCommand(std::function<void()> handler) {
    return [this, handler = std::move(handler)] {
        const std::vector<DataSetState> before = dataSetStates(this);
        bool putBack = false;
        {
            report::PreviewPreparation preparation;
            try {
                handler();
            } catch (const db::Exception&) {
                // A statement that Cancel stopped fails; that is no error.
                if (!preparation.cancelled())
                    throw;
            }
            // A Cancel during page building leaves the data sets as the handler left them.
            putBack = preparation.cancelled() && !preparation.building();
        }
        if (putBack)
            restore(before);
    };
}

void ReportWindow::closeWhenConfirmed(std::initializer_list<const char*> questions) {
    for (const char* question : questions) {
        // An empty list asks nothing and closes at once; any answer other than Yes returns without
        // closing.
        if (ui::MessageDlg(question, ui::mtWarning, {ui::mbYes, ui::mbNo}) != ui::mrYes)
            return;
    }
    Close();
}

}  // namespace reports
