#pragma once

#include "liming/calagem.h"

#include <functional>
#include <optional>

class QWidget;

// Where the liming screens lead: the method pages by method, and the way
// back home after a save.
namespace CalagemNavegacao {

// The page of a method, opened with an analysis (a new liming) or a saved
// record; null for a method without a page.
QWidget* paginaMetodo(EnumMetodoCalagem metodo, std::optional<AnaliseApi> analise, std::optional<Calagem> calagem);
bool temPagina(EnumMetodoCalagem metodo);

// The home screen's maker (the shell registers it at start-up).
void setHome(std::function<QWidget*()> maker);

// The stack becomes the home screen with a fresh liming history on top.
// Without a home screen registered, the history alone.
void voltarAoHistorico(QWidget* page);

// The pause the history and the analysis choice take after loading, in
// milliseconds (a second; tests shorten it).
int esperaMs();
void setEsperaMs(int ms);

} // namespace CalagemNavegacao
