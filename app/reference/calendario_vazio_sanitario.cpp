/*
 * Works out the sanitary-void calendar with plain date arithmetic: which month tiles a period
 * spans, each month's week rows, and how each day is classed against the period. tipoDia builds a
 * day's local-midnight instant and tests it with the range helpers. Those helpers compare the
 * range edges by exact QDateTime equality.
 */
#include "reference/calendario_vazio_sanitario.h"

int CalendarioVazioSanitario::differenceInMonths(const QDateTime& a, const QDateTime& b)
{
    const QDate da = a.date(), db = b.date();
    return (db.year() - da.year()) * 12 + (db.month() - da.month());
}

QList<QDateTime> CalendarioVazioSanitario::mesesAncora(const QDateTime& inicio, const QDateTime& fim)
{
    QList<QDateTime> anchors;
    if (!inicio.isValid() || !fim.isValid())
        return anchors;
    // For example, a start in November and an end the next February give 3 + 1 = 4 tiles. An end
    // month before the start's gives a count of 0 or less, so the loop adds nothing.
    const int count = differenceInMonths(inicio, fim) + 1;
    // Calendar months, not fixed 30-day steps: a long period then never shows
    // a month twice nor drops its last one.
    const QDate first(inicio.date().year(), inicio.date().month(), 15);
    // Day 15 exists in every month, so first.addMonths(i) never has to clamp the day.
    for (int i = 0; i < count; ++i)
        anchors.append(QDateTime(first.addMonths(i), QTime(0, 0)));
    return anchors;
}

QList<CalendarioVazioSanitario::Semana> CalendarioVazioSanitario::semanas(int ano, int mes)
{
    QList<Semana> rows;
    const QDate first(ano, mes, 1);
    if (!first.isValid())
        return rows;
    Semana row;
    // A month whose 1st falls on a Wednesday (dayOfWeek 3) gets two leading empty cells.
    for (int i = 1; i < first.dayOfWeek(); ++i) // Monday 1 .. Sunday 7
        row.append(std::nullopt);
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        row.append(day);
        if (row.size() == 7) {
            rows.append(row);
            row.clear();
        }
    }
    if (!row.isEmpty())
        rows.append(row);
    return rows;
}

QDateTime CalendarioVazioSanitario::instanteDoDia(int ano, int mes, int dia)
{
    return QDateTime(QDate(ano, mes, dia), QTime(0, 0));
}

bool CalendarioVazioSanitario::isFirstInRange(const QDateTime& dia, const QDateTime& inicio, const QDateTime&)
{
    return inicio.isValid() && dia == inicio;
}

bool CalendarioVazioSanitario::isLastInRange(const QDateTime& dia, const QDateTime&, const QDateTime& fim)
{
    return fim.isValid() && dia == fim;
}

bool CalendarioVazioSanitario::isDateInRange(const QDateTime& dia, const QDateTime& inicio, const QDateTime& fim)
{
    if (!inicio.isValid() || !fim.isValid())
        return false;
    // The range is inclusive at both ends. If the start lies after the end, only the exact start
    // and end instants count.
    return (dia > inicio && dia < fim) || dia == inicio || dia == fim;
}

DiaCalendario CalendarioVazioSanitario::tipoDia(int ano, int mes, int dia, const QDateTime& inicio, const QDateTime& fim)
{
    const QDateTime instant = instanteDoDia(ano, mes, dia);
    if (!isDateInRange(instant, inicio, fim))
        return DiaCalendario::fora;
    if (isFirstInRange(instant, inicio, fim))
        return DiaCalendario::primeiro;
    if (isLastInRange(instant, inicio, fim))
        return DiaCalendario::ultimo;
    return DiaCalendario::meio;
}
