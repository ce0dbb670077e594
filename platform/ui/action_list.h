// TActionList and TAction: commands of a form that have a shortcut. The form
// looks the shortcuts of its action lists up before the focused control sees
// the key, so an action's shortcut works whichever control has the focus.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <functional>
#include <vector>

namespace ui {

class TForm;
class TActionList;

class TAction : public QObject {
  public:
    TAction(TActionList* list, const QString& name);

    QString Name() const { return objectName(); }
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption) { caption_ = caption; }
    QKeySequence ShortCut() const { return shortCut_; }
    void SetShortCut(const QKeySequence& shortCut) { shortCut_ = shortCut; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    // Runs OnExecute (nothing while disabled).
    void Execute();

    std::function<void()> OnExecute;

  private:
    QString caption_;
    QKeySequence shortCut_;
    bool enabled_ = true;
};

class TActionList : public QObject {
  public:
    TActionList(TForm* owner, const QString& name);

    QString Name() const { return objectName(); }
    int ActionCount() const { return int(actions_.size()); }
    TAction* Actions(int index) const;

    TAction* findShortcut(const QKeySequence& key) const;
    void addAction(TAction* action) { actions_.push_back(action); }

  private:
    std::vector<TAction*> actions_;
};

}  // namespace ui
