/*
 * Implements TField, a column whose value lives in the data set's active record at slot index_.
 * Reads go through valueRef, which yields a shared null QVariant when the slot is missing. Writes
 * go through SetValue, which asks the data set to allow the write, runs convert to coerce the
 * value to the field's type, stores it and notifies the data set. displayTextOf formats stored
 * values for display, and the typed As accessors read the raw variant with their own fallbacks for
 * empty and text values.
 */
#include "field.h"

#include <cmath>

#include "dataset.h"
#include "errors.h"
#include "sysutils.h"

namespace db {

TField::TField(TDataSet* dataSet, const QString& fieldName, TFieldType type, int size)
    : dataSet_(dataSet), fieldName_(fieldName), dataType_(type), size_(size) {
    if (dataSet_)
        dataSet_->addField(this);
}

TField::~TField() = default;

int TField::DisplayWidth() const {
    switch (dataType_) {
        case ftString:
            // A text field shows as many characters as it holds; a default TStringField is 20
            // wide.
            return size_;
        case ftBoolean:
            return 5;
        default:
            return 10;
    }
}

namespace {
const QVariant& emptyValue() {
    // A function-local static outlives every call, so valueRef can return a reference to it.
    static const QVariant empty;
    return empty;
}
}  // namespace

const QVariant& TField::valueRef() const {
    const Record& r = dataSet_->activeRecord();
    // Covers a field whose index_ is still -1 and a record shorter than the field list: index_ 5
    // in a 3-slot record reads as empty.
    if (index_ < 0 || index_ >= int(r.size()))
        return emptyValue();
    return r[index_];
}

QVariant TField::Value() const {
    return valueRef();
}

bool TField::IsNull() const {
    const QVariant& v = valueRef();
    return !v.isValid() || v.isNull();
}

void TField::SetValue(const QVariant& value) {
    // Checked first, and the value is converted before the record is touched, so a refused write
    // or an EConvertError leaves the old value in place.
    dataSet_->checkCanWrite(this);
    QVariant converted = convert(value);
    Record& r = dataSet_->activeRecord();
    // Grows a short record: index_ 5 in a 3-slot record adds slots 3 to 5, the new ones null.
    if (index_ >= int(r.size()))
        r.resize(index_ + 1);
    r[index_] = converted;
    dataSet_->fieldWritten(this);
}

QVariant TField::convert(const QVariant& value) const {
    if (!value.isValid() || value.isNull())
        return QVariant();
    const bool isText = value.typeId() == QMetaType::QString;
    const QString text = isText ? value.toString() : QString();
    // Empty text means an empty field for every type, so clearing an edit box stores null instead
    // of failing conversion.
    if (isText && text.isEmpty())
        return QVariant();
    switch (dataType_) {
        case ftString: {
            QString s;
            if (value.typeId() == QMetaType::Double)
                s = FloatToStr(value.toDouble());
            else if (value.typeId() == QMetaType::QDate)
                s = DateToStr(value.toDate());
            else if (value.typeId() == QMetaType::Bool)
                s = value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
            else
                s = value.toString();
            if (s.isEmpty())
                return QVariant();
            // A size of 0 or less means no limit; with size 5, 'Hamburg' is stored as 'Hambu'.
            if (size_ > 0 && s.size() > size_)
                s.truncate(size_);
            return s;
        }
        case ftFloat:
            if (isText)
                return StrToFloat(text);
            if (value.typeId() == QMetaType::Bool)
                return value.toBool() ? 1.0 : 0.0;
            return value.toDouble();
        case ftInteger:
            if (isText)
                return qint64(StrToInt(text));
            if (value.typeId() == QMetaType::Double)
                return qint64(std::llround(value.toDouble()));
            return value.toLongLong();
        case ftDate:
            if (isText)
                return StrToDate(text);
            if (value.typeId() == QMetaType::QDateTime)
                return value.toDateTime().date();
            if (value.typeId() == QMetaType::QDate)
                return value.toDate();
            // Any other type, such as a number, is refused for a date field.
            throw EConvertError(
                QStringLiteral("'%1' is not a valid date").arg(shortInput(value.toString())));
        case ftBoolean:
            if (isText) {
                QString t = text.trimmed();
                // Only 'True' or 'False', in any case and with surrounding blanks, is accepted;
                // '1' or 'yes' throws.
                if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                    return true;
                if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                    return false;
                throw EConvertError(
                    QStringLiteral("'%1' is not a valid boolean value").arg(shortInput(text)));
            }
            return value.toBool();
        case ftUnknown:
            break;
    }
    return value;
}

QString TField::displayTextOf(const QVariant& value) const {
    if (!value.isValid() || value.isNull())
        return QString();
    switch (dataType_) {
        case ftString:
            if (value.typeId() == QMetaType::QString)
                return *static_cast<const QString*>(value.constData());
            return value.toString();
        case ftFloat:
            return FloatToStr(value.toDouble());
        case ftInteger:
            return IntToStr(value.toLongLong());
        case ftDate:
            return DateToStr(value.toDate());
        case ftBoolean:
            return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case ftUnknown:
            break;
    }
    return value.toString();
}

QString TField::DisplayText() const {
    return displayTextOf(valueRef());
}

QString TField::AsString() const {
    return DisplayText();
}

void TField::SetAsString(const QString& text) {
    SetValue(text);
}

double TField::AsFloat() const {
    const QVariant& v = valueRef();
    if (v.typeId() == QMetaType::Double)
        return *static_cast<const double*>(v.constData());
    if (!v.isValid() || v.isNull())
        return 0.0;
    if (v.typeId() == QMetaType::QString)
        return StrToFloat(v.toString());
    // A date reads as its Julian day number.
    if (v.typeId() == QMetaType::QDate)
        return double(v.toDate().toJulianDay());
    return v.toDouble();
}

void TField::SetAsFloat(double value) {
    SetValue(value);
}

int TField::AsInteger() const {
    const QVariant& v = valueRef();
    if (!v.isValid() || v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QString)
        return StrToInt(v.toString());
    // Rounded half away from zero, as convert does, so 2.5 reads 3.
    if (v.typeId() == QMetaType::Double)
        return int(std::llround(v.toDouble()));
    return v.toInt();
}

void TField::SetAsInteger(int value) {
    if (dataType_ == ftFloat)
        SetValue(double(value));
    else
        SetValue(qint64(value));
}

bool TField::AsBoolean() const {
    const QVariant& v = valueRef();
    if (!v.isValid() || v.isNull())
        return false;
    // Stored text goes through convert, so the result follows this field's type: on a boolean
    // field 'yes' throws EConvertError.
    if (v.typeId() == QMetaType::QString)
        return convert(v).toBool();
    return v.toBool();
}

void TField::SetAsBoolean(bool value) {
    SetValue(value);
}

QDateTime TField::AsDateTime() const {
    const QVariant& v = valueRef();
    if (!v.isValid() || v.isNull())
        return QDateTime();
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QString)
        return QDateTime(StrToDate(v.toString()), QTime(0, 0));
    return v.toDateTime();
}

void TField::SetAsDateTime(const QDateTime& value) {
    // A date field stores only the date part; the time is dropped.
    if (dataType_ == ftDate)
        SetValue(value.date());
    else
        SetValue(value);
}

}  // namespace db
