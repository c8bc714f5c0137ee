#pragma once

#include "fertilization/en_metodo_adubacao.h"

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// The full-window dialog in which a field's detail asks for the method of a
// new fertilization: the three methods in order, each a bordered row across
// the width. Answers the one tapped, or nothing when dismissed.
QCoro::Task<std::optional<EnMetodoAdubacao>> modalSelectMetodoAdubacao(QWidget* context);
// The same answer by name ("tabela", "avancada", "manual"), as the table of
// destinations asks it.
QCoro::Task<std::optional<QString>> modalSelectMetodoAdubacaoNome(QWidget* context);
