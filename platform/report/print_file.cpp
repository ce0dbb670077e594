#include "print_file.h"

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "report_error.h"

namespace report {

namespace {

[[noreturn]] void cannotWrite(const QString& path) {
    throw EReportError(QStringLiteral("Cannot write file '%1'").arg(path));
}

}  // namespace

PrintFile::PrintFile(QPrinter& printer) : printer_(printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return;
    path_ = printer.outputFileName();
    file_ = std::make_unique<QTemporaryFile>(path_ + QStringLiteral(".XXXXXX"));
    if (!file_->open())
        cannotWrite(path_);
    // The finished file keeps the permissions of the file it replaces; a new
    // one gets those of any new file of the user.
    if (QFileInfo::exists(path_)) {
        file_->setPermissions(QFile::permissions(path_));
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(file_->handle(), 0666 & ~mask);
    }
    file_->close();
    printer.setOutputFileName(file_->fileName());
}

PrintFile::~PrintFile() {
    if (path_.isEmpty())
        return;
    printer_.setOutputFileName(path_);
}

void PrintFile::commit() {
    if (path_.isEmpty())
        return;
    // rename() puts the new file in the place of the old one at once.
    if (std::rename(QFile::encodeName(file_->fileName()).constData(),
                    QFile::encodeName(path_).constData()) != 0)
        cannotWrite(path_);
    file_->setAutoRemove(false);
}

}  // namespace report
