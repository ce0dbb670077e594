// Alignment of controls inside their parent.
#include "align.h"

#include <algorithm>
#include <vector>

#include "client_area.h"
#include "control.h"

namespace ui {

void alignChildren(QWidget* container, const QRect& area) {
    // Hidden controls and controls with alNone are left out here, so they take no room from the
    // area.
    std::vector<TControl*> aligned;
    for (QObject* child : container->children()) {
        TControl* control = asControl(child);
        if (control && control->Align() != alNone && control->Visible())
            aligned.push_back(control);
    }
    QRect rest = area;
    // The pass order, not the child order, decides placement: every top control is placed before
    // any bottom one, and so on. Within a pass, child order decides. Example: in an area 100 high,
    // two top controls 20 high land at y 0 and y 20, and the rest starts at 40.
    for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
        for (TControl* control : aligned) {
            if (control->Align() != pass)
                continue;
            QWidget* w = control->widget();
            switch (pass) {
                case alTop:
                    w->setGeometry(rest.left(), rest.top(), rest.width(), w->height());
                    rest.setTop(rest.top() + w->height());
                    break;
                case alBottom:
                    // QRect::bottom is top + height - 1, hence the +1. With the rest spanning
                    // 0..99 and a control 20 high, the control starts at 80 and the rest then ends
                    // at 79.
                    w->setGeometry(rest.left(), rest.bottom() + 1 - w->height(), rest.width(),
                                   w->height());
                    rest.setBottom(rest.bottom() - w->height());
                    break;
                case alLeft:
                    w->setGeometry(rest.left(), rest.top(), w->width(), rest.height());
                    rest.setLeft(rest.left() + w->width());
                    break;
                case alRight:
                    w->setGeometry(rest.right() + 1 - w->width(), rest.top(), w->width(),
                                   rest.height());
                    rest.setRight(rest.right() - w->width());
                    break;
                case alClient:
                    // Earlier controls may have used more than the area, leaving the rest a
                    // negative width or height, so the size is clamped at zero.
                    w->setGeometry(rest.x(), rest.y(), std::max(0, rest.width()),
                                   std::max(0, rest.height()));
                    break;
                case alNone:
                    break;
            }
        }
    }
}

void requestRealign(QWidget* container) {
    // A form's client area goes through refit, which first resizes it for scrolling and then
    // aligns to its own rect instead of the contents rect.
    if (auto* client = dynamic_cast<ClientArea*>(container)) {
        client->refit();
        return;
    }
    alignChildren(container, container->contentsRect());
}

}  // namespace ui
