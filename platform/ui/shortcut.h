// Shortcut keys as the programs write them: TextToShortCut("Ctrl+S").
#pragma once

#include <QKeySequence>
#include <QString>

namespace ui {

// The key combination written as text ("Ctrl+B", "Ctrl+Alt+T", "Alt+X"); an
// empty sequence when the text names no key.
inline QKeySequence TextToShortCut(const QString& text) {
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

}  // namespace ui
