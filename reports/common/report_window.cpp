#include "report_window.h"

#include "db/database_dirs.h"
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
    auto* rep = new report::TQuickRep(ui::controlParentFor(this), "QuickRep1");
    report::TQRPage page;
    page.PaperSize = paper;
    rep->SetPage(page);
    rep->move(left, top);
    rep->SetDataSet(dataSet);
    return rep;
}

void ReportWindow::closeWhenConfirmed(std::initializer_list<const char*> questions) {
    for (const char* question : questions) {
        if (ui::MessageDlg(question, ui::mtWarning, {ui::mbYes, ui::mbNo}) != ui::mrYes)
            return;
    }
    Close();
}

}  // namespace reports
