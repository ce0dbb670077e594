/*
 * Keeps DataLink and TDataSource pointing at each other: a link adds itself to its source's links_
 * and removes itself on change or destruction, and a dying source clears each link's back pointer.
 * A source forwards data set events, settling and gone notices to its links. Each loop runs over a
 * copy of links_ and skips links removed meanwhile, since a handler may detach itself or others.
 * After StateChanged or ActiveChanged it compares State() with lastState_ and runs OnStateChange
 * only on a change.
 */
#include "datasource.h"

#include <algorithm>

namespace db {

DataLink::~DataLink() {
    if (source_)
        source_->removeLink(this);
}

void DataLink::setDataSource(TDataSource* source) {
    if (source_ == source)
        return;
    if (source_)
        source_->removeLink(this);
    source_ = source;
    if (source_)
        source_->addLink(this);
    // Sent even when the new source is null, so a control clears itself when it stops following.
    dataEvent(DataEvent::ActiveChanged, nullptr);
}

TDataSet* DataLink::dataSet() const {
    return source_ ? source_->DataSet() : nullptr;
}

bool DataLink::active() const {
    TDataSet* ds = dataSet();
    return ds && ds->Active();
}

TDataSource::TDataSource(QObject* owner, const QString& name, TDataSet* dataSet) : QObject(owner) {
    setObjectName(name);
    if (dataSet)
        SetDataSet(dataSet);
}

TDataSource::~TDataSource() {
    if (dataSet_)
        dataSet_->detachDataSource(this);
    dataSet_ = nullptr;
    // links_ is emptied before the loop, so removeLink calls made during it find nothing to
    // disturb. Each source_ is nulled so the link's destructor will not call back into this dying
    // source.
    std::vector<DataLink*> links = links_;
    links_.clear();
    for (DataLink* link : links) {
        link->source_ = nullptr;
        link->masterGone();
        link->dataEvent(DataEvent::ActiveChanged, nullptr);
    }
}

void TDataSource::dataSetGone(TDataSet* dataSet) {
    if (dataSet_ != dataSet)
        return;
    dataSet_ = nullptr;
    // lastState_ is set here and links get ActiveChanged one by one, not through dataEvent, so
    // reportState and OnStateChange do not run.
    lastState_ = dsInactive;
    masterGone();
    std::vector<DataLink*> links = links_;
    for (DataLink* link : links)
        if (std::find(links_.begin(), links_.end(), link) != links_.end())
            link->dataEvent(DataEvent::ActiveChanged, nullptr);
}

TDataSetState TDataSource::State() const {
    return dataSet_ ? dataSet_->State() : dsInactive;
}

void TDataSource::SetDataSet(TDataSet* dataSet) {
    if (dataSet_ == dataSet)
        return;
    if (dataSet_) {
        dataSet_->detachDataSource(this);
        dataSet_ = nullptr;
        lastState_ = dsInactive;
        dataEvent(DataEvent::ActiveChanged, nullptr);
        if (OnStateChange)
            OnStateChange();
    }
    dataSet_ = dataSet;
    if (dataSet_) {
        dataSet_->attachDataSource(this);
        // Set before dataEvent, so its reportState sees no change and OnStateChange runs once,
        // from the line below.
        lastState_ = dataSet_->State();
        dataEvent(DataEvent::ActiveChanged, nullptr);
        if (OnStateChange)
            OnStateChange();
    }
}

void TDataSource::addLink(DataLink* link) {
    // Duplicates are ignored, so a link gets each event once.
    if (std::find(links_.begin(), links_.end(), link) == links_.end())
        links_.push_back(link);
}

void TDataSource::removeLink(DataLink* link) {
    links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
}

void TDataSource::dataEvent(DataEvent event, TField* field) {
    std::vector<DataLink*> links = links_;
    for (DataLink* link : links)
        if (std::find(links_.begin(), links_.end(), link) != links_.end())
            link->dataEvent(event, field);
    if (event == DataEvent::StateChanged || event == DataEvent::ActiveChanged)
        reportState();
}

void TDataSource::masterSettling() {
    std::vector<DataLink*> links = links_;
    for (DataLink* link : links)
        if (std::find(links_.begin(), links_.end(), link) != links_.end())
            link->masterSettling();
}

void TDataSource::masterGone() {
    std::vector<DataLink*> links = links_;
    for (DataLink* link : links)
        if (std::find(links_.begin(), links_.end(), link) != links_.end())
            link->masterGone();
}

void TDataSource::reportState() {
    TDataSetState s = State();
    if (s == lastState_)
        return;
    lastState_ = s;
    if (OnStateChange)
        OnStateChange();
}

}  // namespace db
