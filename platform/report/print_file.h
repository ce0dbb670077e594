// PrintFile: the file of a printer that prints into a PDF file (the print
// dialog's "Print to File (PDF)"). While it lives the printer writes into a
// new file beside the one the user named; that file takes the name only when
// commit() is called after the last page, so a print that is cancelled or
// fails leaves no part of the document under the name, and a file that was
// there before stays as it was. The printer's own file name is given back
// when it goes. For a printer that prints on paper it does nothing.
#pragma once

#include <QPrinter>
#include <QString>
#include <QTemporaryFile>
#include <memory>

namespace report {

class PrintFile {
  public:
    // Points the printer at the new file. Fails with EReportError "Cannot
    // write file '<path>'" when no file can be made in the folder.
    explicit PrintFile(QPrinter& printer);
    // Removes the new file unless it was committed, and gives the printer its
    // file name back.
    ~PrintFile();
    PrintFile(const PrintFile&) = delete;
    PrintFile& operator=(const PrintFile&) = delete;

    // Gives the finished file its name, replacing a file of that name. The
    // printer must have closed the file (its painter ended). Fails with
    // EReportError "Cannot write file '<path>'".
    void commit();

  private:
    QPrinter& printer_;
    QString path_;  // the name the user gave; empty when printing on paper
    std::unique_ptr<QTemporaryFile> file_;
};

}  // namespace report
