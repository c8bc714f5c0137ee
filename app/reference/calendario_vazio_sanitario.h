#pragma once

#include <QDateTime>
#include <QList>

#include <optional>

// How one day of a month tile is drawn.
enum class DiaCalendario {
    fora,     // outside the period: light grey
    primeiro, // the first day (also when it is the last): red, rounded on the left
    ultimo,   // the last day, not the first: red, rounded on the right
    meio,     // inside the period: a red band
};

// The arithmetic of the sanitary-void calendar: which months a period shows,
// the Monday-first week rows of a month, and how each day is drawn. A day
// belongs to the period by its exact instant at local midnight, so a start or
// end given with a time of day (or a zone) matches no day exactly.
class CalendarioVazioSanitario {
public:
    using Semana = QList<std::optional<int>>;

    // (year of b - year of a) * 12 + (month of b - month of a); the day plays no part.
    static int differenceInMonths(const QDateTime& a, const QDateTime& b);

    // One anchor per month tile: day 15 of each month at local midnight, from
    // the start's month to the end's month, stepping one calendar month at a
    // time. Empty when the end's month lies before the start's (or a date is invalid).
    static QList<QDateTime> mesesAncora(const QDateTime& inicio, const QDateTime& fim);

    // The week rows of a month: leading empty cells up to the 1st's weekday
    // (Monday first), then the days; the last row is not padded.
    static QList<Semana> semanas(int ano, int mes);

    // The instant of a day of the month: local midnight.
    static QDateTime instanteDoDia(int ano, int mes, int dia);

    static bool isFirstInRange(const QDateTime& dia, const QDateTime& inicio, const QDateTime& fim);
    static bool isLastInRange(const QDateTime& dia, const QDateTime& inicio, const QDateTime& fim);
    static bool isDateInRange(const QDateTime& dia, const QDateTime& inicio, const QDateTime& fim);
    static DiaCalendario tipoDia(int ano, int mes, int dia, const QDateTime& inicio, const QDateTime& fim);
};
