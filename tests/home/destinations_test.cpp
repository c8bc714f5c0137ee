// The record forms are keyed by their record's type: the side menu and the
// pickers hand each form the record it was registered for, or the build fails.
#include "catalogs/cultura_api.h"
#include "common/ui/destinations.h"
#include "farm/proprietario.h"
#include "farm/proprietario_api.h"

#include <QWidget>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Whether a form page taking `Record` can be registered for destination D.
template<Destination D, typename Record>
concept RegistersWith = requires(std::function<QWidget*(const Record&)> maker) {
    Destinations::setRecordPage<D>(maker);
};

// Whether a record of type `Record` can be handed to destination D's form.
template<Destination D, typename Record>
concept OpensWith = requires(const Record& record) { Destinations::makeRecordPage<D>(record); };

class OwnerForm : public QWidget {
public:
    explicit OwnerForm(const Proprietario& p) : nome(p.nome) {}
    QString nome;
};

} // namespace

TEST(DestinationsTest, ARecordPageForTheWrongTypeIsRefused)
{
    // The side menu hands owners over as Proprietario and crops as CulturaApi.
    static_assert(RegistersWith<Destination::proprietario, Proprietario>);
    static_assert(!RegistersWith<Destination::proprietario, ProprietarioApi>,
                  "an owner's form registered for ProprietarioApi must not build");
    static_assert(!RegistersWith<Destination::proprietario, CulturaApi>,
                  "a crop's form registered as the owner's must not build");
    static_assert(RegistersWith<Destination::cultura, CulturaApi>);
    static_assert(!RegistersWith<Destination::cultura, Proprietario>,
                  "an owner's form registered as the crop's must not build");
    static_assert(OpensWith<Destination::proprietario, Proprietario>);
    static_assert(!OpensWith<Destination::proprietario, ProprietarioApi>,
                  "the side menu cannot open an owner's form with another type");
    static_assert(!OpensWith<Destination::cultura, Proprietario>);
    SUCCEED();
}

TEST(DestinationsTest, ARegisteredRecordPageOpensWithTheRecord)
{
    Destinations::clear();
    EXPECT_FALSE(Destinations::hasRecordPage<Destination::proprietario>());
    Proprietario owner;
    owner.nome = u"Ana"_s;
    EXPECT_EQ(Destinations::makeRecordPage<Destination::proprietario>(owner), nullptr) << "none registered";

    Destinations::setRecordPage<Destination::proprietario>([](const Proprietario& p) { return new OwnerForm(p); });
    EXPECT_TRUE(Destinations::hasRecordPage<Destination::proprietario>());
    EXPECT_FALSE(Destinations::hasRecordPage<Destination::cultura>()) << "only the destination registered";
    std::unique_ptr<QWidget> page(Destinations::makeRecordPage<Destination::proprietario>(owner));
    auto* form = dynamic_cast<OwnerForm*>(page.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->nome, u"Ana"_s);

    // An empty maker removes the form.
    Destinations::setRecordPage<Destination::proprietario>({});
    EXPECT_FALSE(Destinations::hasRecordPage<Destination::proprietario>());
    Destinations::clear();
}
