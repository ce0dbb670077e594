// Action lists.
#include "action_list.h"

#include "dispatch.h"
#include "form.h"

namespace ui {

// The list becomes the action's Qt parent, so the action is deleted with its list; without a list
// the action has no owner and no shortcut lookup sees it.
TAction::TAction(TActionList* list, const QString& name) : QObject(list) {
    setObjectName(name);
    if (list)
        list->addAction(this);
}

void TAction::Execute() {
    // The enabled check sits here, so a direct call to Execute on a disabled action does nothing
    // either.
    if (enabled_)
        dispatch(OnExecute);
}

TActionList::TActionList(TForm* owner, const QString& name) : QObject(owner) {
    setObjectName(name);
    if (owner)
        owner->registerActionList(this);
}

TAction* TActionList::Actions(int index) const {
    if (index < 0 || index >= ActionCount())
        return nullptr;
    return actions_[size_t(index)];
}

// Actions are searched in the order they were added, so the first enabled one with the key wins;
// empty shortcuts are skipped, so an empty key never matches.
TAction* TActionList::findShortcut(const QKeySequence& key) const {
    for (TAction* action : actions_)
        if (action->Enabled() && !action->ShortCut().isEmpty() && action->ShortCut() == key)
            return action;
    return nullptr;
}

}  // namespace ui
