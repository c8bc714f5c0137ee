/*
 * Supplies the seeder-maker picker from a fixed table of makers and their cities. The table is
 * built once, sorted by name and closed by the kOutro entry. A picker list then turns each maker
 * into one row, reading the shared table through the function-local static.
 */
#include "calibration/select_repository_calibration.h"

#include "db/picker_rows.h"
#include "l10n/localizations.h"

using namespace Qt::StringLiterals;
using namespace PickerRows;

// Defined once here and appended as the last maker by fabricantesSemeadoras, under this same name
// whatever the language.
const QString SelectRepository::kOutro = u"Outro"_s;

QList<Fabricante> SelectRepository::fabricantesSemeadoras()
{
    // Built on the first call only. C++ runs a function-local static's initializer once, even with
    // concurrent callers, and later calls return the same list.
    static const QList<Fabricante> makers = [] {
        // The entries are in no particular order here; the sort below decides the order the picker
        // shows.
        QList<Fabricante> list{
            {u"Semeato"_s, u"Passo Fundo - RS"_s},
            {u"Jumil"_s, u"Santa Rosa - RS"_s},
            {u"Stara"_s, u"Não-Me-Toque - RS"_s},
            {u"John Deere"_s, u"Horizontina - RS"_s},
            {u"Valtra"_s, u"Sorocaba - SP"_s},
            {u"New Holland Agriculture"_s, u"Curitiba - PR"_s},
            {u"Case IH"_s, u"Curitiba - PR"_s},
            {u"Massey Ferguson"_s, u"Canoas - RS"_s},
            {u"Tatu Marchesan"_s, u"Marília - SP"_s},
            {u"KF"_s, u"Cândido Godói - RS"_s},
            {u"Kuhn"_s, u"Sertãozinho - SP"_s},
            {u"Vence Tudo"_s, u"Santa Rosa - RS"_s},
            {u"Kverneland"_s, u"Jaboticabal - SP"_s},
            {u"Baldan"_s, u"Matão - SP"_s},
            {u"Sulcador"_s, u"Concórdia - SC"_s},
            {u"Tatu Implementos Agrícolas"_s, u"Marília - SP"_s},
            {u"Cadioli"_s, u"Maringá - PR"_s},
            {u"Cremasco"_s, u"Matão - SP"_s},
            {u"Imasa"_s, u"Dourados - MS"_s},
            {u"Civemasa"_s, u"Palotina - PR"_s},
            {u"JF Máquinas Agrícolas"_s, u"Santa Maria - RS"_s},
            {u"Knapik"_s, u"Pato Branco - PR"_s},
            {u"Jan"_s, u"Colombo - PR"_s},
            {u"Tatu Agro"_s, u"Marília - SP"_s},
            {u"Vence Tudo Agro"_s, u"Santa Rosa - RS"_s},
            {u"Metasa"_s, u"Não-Me-Toque - RS"_s},
            {u"Sfil"_s, u"São Miguel do Oeste - SC"_s},
            {u"JF Equipamentos Agrícolas"_s, u"Itapira - SP"_s},
            {u"Kamaq"_s, u"Cascavel - PR"_s},
            {u"Maqterra"_s, u"Sertãozinho - SP"_s},
            {u"Santa Izabel"_s, u"Ibirubá - RS"_s},
            {u"Civemag"_s, u"Maringá - PR"_s},
            {u"Semeadeira MaqTronic"_s, u"Passo Fundo - RS"_s},
            {u"Caiçara"_s, u"Santa Rosa - RS"_s},
            {u"Buffalo"_s, u"Horizontina - RS"_s},
            {u"Montana"_s, u"Santa Rosa - RS"_s},
            {u"Semagril"_s, u"São Miguel do Oeste - SC"_s},
            {u"Fabrisul"_s, u"Não-Me-Toque - RS"_s},
            {u"Terra Forte"_s, u"Santa Rosa - RS"_s},
            {u"Kercheval"_s, u"Porto Alegre - RS"_s},
            {u"Titan"_s, u"Passo Fundo - RS"_s},
            {u"Piccin"_s, u"Espumoso - RS"_s},
            {u"Plantei"_s, u"Não-Me-Toque - RS"_s},
            {u"JF Indústria e Comércio"_s, u"Itapira - SP"_s},
            {u"Farmtech"_s, u"Panambi - RS"_s},
            {u"Nogueira"_s, u"Itapira - SP"_s},
            {u"IPACOL"_s, u"Tupanciretã - RS"_s},
            {u"Imasa Implementos Agrícolas"_s, u"Dourados - MS"_s},
            {u"JF Fenix"_s, u"Santa Maria - RS"_s},
            {u"Jan Implementos Agrícolas"_s, u"Colombo - PR"_s},
            {u"Külzer e Kliemann"_s, u"Toledo - PR"_s},
        };
        // Sorted by name before kOutro is appended, so Outro stays last instead of falling among
        // the names that start with O.
        sortByText(list, [](const Fabricante& f) { return f.nome; });
        // The dash stands for no city.
        list.append(Fabricante{SelectRepository::kOutro, u"-"_s});
        return list;
    }();
    return makers;
}

PickerList<QString> SelectRepository::selectFabricanteSemeadoras(const std::optional<QString>& selected)
{
    // The title comes from the current localization through t(), and selected is passed on
    // unchanged.
    auto out = list<QString>(t().selectTituloFabricantesSemeadoras(), selected, true);
    // Each row passes the maker's name as its first, second and fourth arguments and the city as
    // its third, so picking any row, kOutro included, answers the name.
    for (const Fabricante& f : fabricantesSemeadoras())
        out.items.append(row<QString>(f.nome, f.nome, f.cidade, f.nome));
    return out;
}
