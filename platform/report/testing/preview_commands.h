// Test help for the preview window: the toolbar button of one of its
// commands ("SavePdfAction", "CloseAction", ...), reached as a user reaches
// it: when the toolbar has folded the button away for want of room, the
// overflow button is pressed first. Header only; needs Qt Test.
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

namespace reporttest {

// The visible button of the command, or nullptr when the window has no such
// command or the button cannot be reached.
inline QToolButton* previewButton(QWidget& window, const char* command) {
    auto* action = window.findChild<QAction*>(QLatin1String(command));
    QToolBar* bar = nullptr;
    for (QToolBar* b : window.findChildren<QToolBar*>()) {
        if (action && b->actions().contains(action))
            bar = b;
    }
    if (!bar)
        return nullptr;
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
    if (button && !button->isVisible()) {
        auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
        if (more && more->isVisible()) {
            QTest::mouseClick(more, Qt::LeftButton);
            QCoreApplication::processEvents();
        }
    }
    return button && button->isVisible() ? button : nullptr;
}

// Clicks the command's button; returns false when it cannot be reached or
// is disabled.
inline bool clickPreviewCommand(QWidget& window, const char* command) {
    QToolButton* button = previewButton(window, command);
    if (!button || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

}  // namespace reporttest
