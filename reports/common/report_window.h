// ReportWindow: the frame that the windows of the four report programs share.
// A report window is a form named as the program names it, with that name as
// its caption, opened centred on the screen at its designed size in MS Sans
// Serif of a given size; it holds command buttons at the top, the tables it
// reads from the common database directory, and a report control below the
// buttons. Each program's window derives from it and adds its own controls,
// bands and handlers. Everything it makes is owned by the window (Qt
// parents); the application owns the window.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

#include "db/dataset.h"
#include "db/table.h"
#include "report/quickrep.h"
#include "ui/button.h"
#include "ui/form.h"

namespace reports {

class ReportWindow : public ui::TForm {
  protected:
    ReportWindow(QWidget* owner, const QString& name, int width, int height, int fontSize);

    // A 75 by 25 button at left, top with the caption and the place in the
    // tab order; onClick, when given, is its action.
    ui::TButton* addButton(const QString& name, const QString& caption, int left, int top,
                           int tabOrder, std::function<void()> onClick = {});
    // A table on the file of the common database directory (closed).
    db::TTable* addTable(const QString& name, const QString& fileName);
    // The report control QuickRep1 at left, top of the scrolled area, on the
    // data set and the paper.
    report::TQuickRep* addReport(int left, int top, db::TDataSet* dataSet,
                                 report::TQRPaperSize paper = report::TQRPaperSize::A4);

    // The action of a Preview button: runs the handler, which opens the
    // report's tables or runs its query and then previews, under a
    // PreviewPreparation (one progress window "Preparing the report" with
    // Cancel, shown once the work has lasted half a second). Cancel while
    // the tables open or the query runs shows nothing and puts back the
    // window's tables and queries as they were before (open or closed, the
    // statement text); Cancel while the pages are built shows nothing and
    // leaves the data set on the row reached. Other errors go on to the
    // error box.
    std::function<void()> previewCommand(std::function<void()> handler);

    // The exit confirmation: asks each question in turn as a warning with
    // Yes and No and closes the window (ending the program when it is the
    // main window) only when every answer is Yes; the first other answer
    // ends it with nothing more asked.
    void closeWhenConfirmed(std::initializer_list<const char*> questions);
};

}  // namespace reports
