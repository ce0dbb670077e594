// The client area of a form: the widget its controls are created on. In a
// plain form it lies in a scroll area and grows to the farthest edge of its
// controls, so a form scrolls when its contents are larger than the window;
// aligned controls (panels, grids) fill its visible size. In an MDI frame it
// holds the QMdiArea under the frame's own controls.
#pragma once

#include <QMdiArea>
#include <QPointer>
#include <QScrollArea>
#include <QWidget>

namespace ui {

class ClientArea : public QWidget {
  public:
    explicit ClientArea(QWidget* parent = nullptr);

    // The size of the view the area is shown in (plain forms).
    void fitTo(const QSize& view);
    // Recomputes the size and re-aligns the aligned controls.
    void refit();
    // Makes the area an MDI frame's: it holds the MDI area and no longer
    // scrolls.
    void holdMdiArea(QMdiArea* area);
    QMdiArea* mdiArea() const { return mdi_; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // How far the unaligned visible controls reach.
    QSize extent() const;

    QSize view_;
    bool fitting_ = false;
    QPointer<QMdiArea> mdi_;
};

// The scroll area of a plain form; it tells the client area its view size.
class FormScrollArea : public QScrollArea {
  public:
    explicit FormScrollArea(QWidget* parent = nullptr);

  protected:
    bool viewportEvent(QEvent* event) override;
};

}  // namespace ui
