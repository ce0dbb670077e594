// Built report pages on their way to the preview window through the window
// layer's dialog service: the real service shows the window this document
// makes, a test service reads the pages as text. Shares the pages with the
// window it makes.
#pragma once

#include <memory>

#include "page_model.h"
#include "ui/dialog_service.h"

namespace report {

class ReportPreviewDocument : public ui::PreviewDocument {
  public:
    explicit ReportPreviewDocument(PageSet pages)
        : pages_(std::make_shared<const PageSet>(std::move(pages))) {}

    const PageSet& pages() const { return *pages_; }
    int pageCount() const override { return pages_->pageCount(); }
    QString pagesAsText() const override;
    std::unique_ptr<QWidget> createPreviewWindow() override;

  private:
    std::shared_ptr<const PageSet> pages_;
};

}  // namespace report
