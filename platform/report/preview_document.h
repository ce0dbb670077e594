// Built report pages on their way to the preview window through the window
// layer's dialog service: the real service shows the window this document
// makes, a test service reads the pages as text. Owns a copy of the pages.
#pragma once

#include "page_model.h"
#include "ui/dialog_service.h"

namespace report {

class ReportPreviewDocument : public ui::PreviewDocument {
  public:
    explicit ReportPreviewDocument(PageSet pages) : pages_(std::move(pages)) {}

    const PageSet& pages() const { return pages_; }
    int pageCount() const override { return int(pages_.pages.size()); }
    QString pagesAsText() const override;
    std::unique_ptr<QWidget> createPreviewWindow() override;

  private:
    PageSet pages_;
};

}  // namespace report
