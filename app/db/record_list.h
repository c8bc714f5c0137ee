#pragma once

#include <QList>
#include <QVariantMap>

// What a list read answers: the records it could read, in order, together
// with the rows it left out because a value in them, or in a row the record
// is read with (a field's property or outline point, a calibration's
// collection), could not be read. The page that shows the list says how many
// were left out; nothing of it is kept between reads.
//
// It is a QList of the records, so code that only needs the records uses it
// as one; a page that shows the list keeps it whole, or its leftOut().
template<typename T>
class RecordList : public QList<T> {
public:
    using QList<T>::QList;
    RecordList() = default;
    RecordList(QList<T> records) : QList<T>(std::move(records)) {}
    RecordList(QList<T> records, QList<QVariantMap> unreadable)
        : QList<T>(std::move(records)), m_unreadable(std::move(unreadable))
    {
    }

    // How many records the read left out.
    int leftOut() const { return int(m_unreadable.size()); }
    // The rows it left out, as read: a record that refers to one of them (or
    // owns it) finds it here by its id.
    const QList<QVariantMap>& unreadableRows() const { return m_unreadable; }
    void addUnreadable(const QVariantMap& row) { m_unreadable.append(row); }

    // The records alone, for code that keeps them as a plain list.
    const QList<T>& records() const { return *this; }

private:
    QList<QVariantMap> m_unreadable;
};
