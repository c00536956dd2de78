// Frameworks and their keys; radiation and effect texts of the exceedance flags and the result
// file of a location.
#include "hazard/TEffetsRayons.hpp"

#include "common/Erreurs.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TMessageLvx.hpp"
#include "common/TTextesApplication.hpp"
#include "hazard/LibellesDomaines.hpp"
#include "hazard/TReferentielRisques.hpp"
#include "support/DossierTemporaire.hpp"
#include "support/TextesEssai.hpp"

#include <gtest/gtest.h>

namespace lvx {
namespace {

// The two frameworks cover different (domain, quantity) keys: the regulation lists 11 and the 2013
// guidelines 10. Position 6 differs in both parts, Ira radiance against Ir irradiance. A key
// matches another only when its domain and its quantity are both the same, so Ir luminance is
// neither covered nor equal to Ir irradiance.
TEST(TReferentielRisques, ClefsDesDeuxReferentiels) {
    using D = NomDomaine;
    using G = TypeGrandeur;
    const auto reg = referentielReglement().copieDesDomainesEtGrandeursCouverts();
    const auto g13 = referentielICNIRP2013().copieDesDomainesEtGrandeursCouverts();
    // ASSERT rather than EXPECT, since the indexing at position 6 below needs at least seven
    // entries.
    ASSERT_EQ(reg.size(), 11u);
    ASSERT_EQ(g13.size(), 10u);
    EXPECT_TRUE(reg[6].equivautA({D::Dom_Ira, G::Luminance}));
    EXPECT_TRUE(g13[6].equivautA({D::Dom_Ir, G::Eclairement}));
    EXPECT_TRUE(referentielReglement().couvreGrandeur({D::Dom_Ira, G::Luminance}));
    EXPECT_FALSE(referentielICNIRP2013().couvreGrandeur({D::Dom_Ira, G::Luminance}));
    EXPECT_FALSE(referentielReglement().couvreGrandeur({D::Dom_Ir, G::Luminance}));
    EXPECT_FALSE(TClefDomaineGrandeur(D::Dom_Ir, G::Luminance)
                     .equivautA(TClefDomaineGrandeur(D::Dom_Ir, G::Eclairement)));
    // referentielPour returns the very object of the direct accessor, so the addresses can be
    // compared. TypeRefVLE::ERROR maps to no framework and throws ErreurLvx with that text.
    EXPECT_EQ(&referentielPour(TypeRefVLE::ICNIRP2013), &referentielICNIRP2013());
    try {
        referentielPour(TypeRefVLE::ERROR);
        // Reached only if no exception was thrown.
        FAIL();
    } catch (const ErreurLvx& e) {
        EXPECT_STREQ(e.what(), "Référentiel inconnu");
    }
}

class TEffetsRayonsTest : public ::testing::Test {
protected:
    // Built from the installation root and alive for each test; the French test builds a second
    // one and then gets French texts from lvx::textesInstalles().
    test::TextesEssai textes{test::racineInstallee()};
    // Reads the title form of message n, so expectations follow the loaded language instead of
    // literal strings.
    static std::string m(int n) { return TMessageLvx::recupererMessage(n, TypeMessage::Intitule); }

    // Flags of one location, global flag computed as the domains do it.
    static TIntDomaine drapeaux(std::initializer_list<NomDomaine> leves) {
        // Built for a single location, whose flags sit at index 1 of each domain table.
        TIntDomaine f(1);
        for (NomDomaine d : leves)
            f.tableau(d)[1] = 1;
        // Any flagged domain other than Dom_IrPeau raises the global flag. A skin-only or empty
        // list leaves it as constructed, which the skin test below relies on.
        for (NomDomaine d : leves)
            if (d != NomDomaine::Dom_IrPeau)
                f.FGlobal[1] = 1;
        return f;
    }

    test::DossierTemporaire dossier;
};

// With no flag, the list holds only the no-hazard message. The result file holds that text
// indented by three spaces, then a CRLF line end and an empty CRLF line.
TEST_F(TEffetsRayonsTest, AucunDrapeauPasDeRisque) {
    TEffetsRayons e(referentielReglement(), lvx::textesInstalles());
    e.initDomaine(drapeaux({}));
    EXPECT_EQ(e.listeEffetsRayons(), std::vector<std::string>{m(175)});
    EXPECT_FALSE(e.ilExisteRisqueDansDomaine(NomDomaine::Dom_Global));
    e.sauvegardeBilan(dossier.racine() + "PWF3Dom.txt");
    EXPECT_EQ(test::lireOctets(dossier.chemin() / "PWF3Dom.txt"), "   No hazard\r\n\r\n");
    std::string risque, uv, vis, ir;
    // With nothing flagged, only the summary string is filled; the UV, visible and infrared
    // strings stay empty.
    e.rayonnementToutDomaine(risque, uv, vis, ir);
    EXPECT_EQ(risque, m(175));
    EXPECT_TRUE(uv.empty() && vis.empty() && ir.empty());
}

TEST_F(TEffetsRayonsTest, LuminanceBleueSeule) {
    TEffetsRayons e(referentielICNIRP2013(), lvx::textesInstalles());
    e.initDomaine(drapeaux({NomDomaine::Dom_Vis_L}));
    EXPECT_EQ(e.listeEffetsRayons(), std::vector<std::string>{m(178) + "," + m(171)});
    // The visible group reports a risk when only its radiance part (Vis_L) is flagged, while the
    // irradiance part Vis_E stays clear.
    EXPECT_TRUE(e.ilExisteRisqueDansDomaine(NomDomaine::Dom_Vis));
    EXPECT_FALSE(e.ilExisteRisqueDansDomaine(NomDomaine::Dom_Vis_E));
    EXPECT_EQ(e.titre(NomDomaine::Dom_Vis_L), m(domaineRisqueNumero(4).msgNom));
    // With a single flagged domain, the overall text equals that domain's title.
    EXPECT_EQ(e.texte(), e.titre(NomDomaine::Dom_Vis_L));
    // A domain below its limit keeps its name in the title.
    EXPECT_EQ(e.titre(NomDomaine::Dom_Ira), m(domaineRisqueNumero(7).msgNom));
    // The global title is two messages joined with no separator.
    EXPECT_EQ(e.titre(NomDomaine::Dom_Global), m(174) + m(186));
    std::string risque, uv, vis, ir;
    e.rayonnementToutDomaine(risque, uv, vis, ir);
    // Once any domain is flagged, the summary becomes m(173) rather than the no-hazard message.
    EXPECT_EQ(risque, m(173));
    EXPECT_EQ(vis, m(178));
    EXPECT_TRUE(uv.empty() && ir.empty());
}

TEST_F(TEffetsRayonsTest, PeauSeuleNeLevePasLeDrapeauGlobal) {
    TEffetsRayons e(referentielReglement(), lvx::textesInstalles());
    e.initDomaine(drapeaux({NomDomaine::Dom_IrPeau}));
    // Because the skin flag does not raise the global one, the first entry still reads as no
    // hazard, followed by the IrPeau effect line.
    EXPECT_EQ(e.listeEffetsRayons(), (std::vector<std::string>{m(175), m(180) + "," + m(183)}));
    e.sauvegardeBilan(dossier.racine() + "GRILLE1Dom.txt");
    EXPECT_EQ(test::lireOctets(dossier.chemin() / "GRILLE1Dom.txt"), "   No hazard\r\n\r\n");
    // sauvegarde takes the folder and the file name separately, while sauvegardeBilan takes one
    // full path. It writes each list entry on its own CRLF line.
    e.sauvegarde(dossier.racine(), "Eff1.txt");
    EXPECT_EQ(test::lireOctets(dossier.chemin() / "Eff1.txt"),
              m(175) + "\r\n" + m(180) + "," + m(183) + "\r\n");
}

TEST_F(TEffetsRayonsTest, FichierDesRayonnementsEnCause) {
    TEffetsRayons e(referentielReglement(), lvx::textesInstalles());
    e.initDomaine(drapeaux(
        {NomDomaine::Dom_Uvr, NomDomaine::Dom_Uvbc, NomDomaine::Dom_IrPeau, NomDomaine::Dom_Ira}));
    EXPECT_EQ(e.listeEffetsRayons().size(), 4u);
    // Index 2 holds the IrPeau effects, so IrPeau is listed before Ira even though Ira was flagged
    // after it.
    EXPECT_EQ(e.listeEffetsRayons()[2], m(180) + "," + m(183)); // IrPeau before Ira
    e.sauvegardeBilan(dossier.racine() + "PWM12Dom.txt");
    // Radiations in the order Uvr, Uvbc, Uva, Vis, VisIra, Ira, IrPeau, Ir; the ultraviolet
    // line appears for each of the two flagged UV domains.
    EXPECT_EQ(test::lireOctets(dossier.chemin() / "PWM12Dom.txt"),
              "   " + m(173) + "\r\n\r\n" + m(187) + "\r\n" + m(176) + "\r\n" + m(176) + "\r\n" +
                  m(181) + "\r\n" + m(180) + "\r\n");
    EXPECT_EQ(e.effetsParDomaine(NomDomaine::Dom_Uvbc), m(169));
    // Uva was not flagged, so its radiation text is empty rather than an error.
    EXPECT_EQ(e.rayonnementParDomaine(NomDomaine::Dom_Uva), "");
    std::string risque, uv, vis, ir;
    e.rayonnementToutDomaine(risque, uv, vis, ir);
    EXPECT_EQ(uv, m(184));
    EXPECT_EQ(vis, m(178)); // the skin flag counts for the visible
    EXPECT_EQ(ir, m(185));
}

TEST_F(TEffetsRayonsTest, DomainesRefusesEtNumerotation) {
    TEffetsRayons e(referentielReglement(), lvx::textesInstalles());
    e.initDomaine(drapeaux({}));
    // Runs f and returns the ErreurLvx message, or "no error" when nothing is thrown, so a missing
    // throw shows as a text mismatch.
    auto texteErreur = [](auto&& f) {
        try {
            f();
        } catch (const ErreurLvx& x) {
            return std::string(x.what());
        }
        return std::string("no error");
    };
    // Dom_lumineux_E is refused with "Domaine non couvert", while the other refused domains and
    // out-of-range numbers give "domaine inconnu".
    EXPECT_EQ(texteErreur([&] { e.ilExisteRisqueDansDomaine(NomDomaine::Dom_lumineux_E); }),
              "Domaine non couvert");
    EXPECT_EQ(texteErreur([&] { e.effetsParDomaine(NomDomaine::Dom_lumineux_L); }),
              "domaine inconnu");
    EXPECT_EQ(texteErreur([&] { e.rayonnementParDomaine(NomDomaine::Dom_Global); }),
              "domaine inconnu");
    EXPECT_EQ(texteErreur([&] { TEffetsRayons::nomDuDomaineDeRisque(9); }), "domaine inconnu");
    // Risk-domain numbers map to names: 6 to Dom_IrPeau and 4 to Dom_Vis, while 9 throws.
    EXPECT_EQ(TEffetsRayons::nomDuDomaineDeRisque(6), NomDomaine::Dom_IrPeau);
    EXPECT_EQ(TEffetsRayons::nomDuDomaineDeRisque(4), NomDomaine::Dom_Vis);
}

TEST_F(TEffetsRayonsTest, TextesEnFrancais) {
    // The temporary tree gets an ini with LANGUE=fr and a copy of the installed Messages folder. A
    // TextesEssai on that root then makes the no-hazard entry read "Pas de risque".
    dossier.ecrire("EXE/Lumivex.ini", "LANGUE=fr\r\nVERSION=4.0.0\r\n");
    std::filesystem::copy(test::racineInstallee() + "Messages", dossier.chemin() / "Messages");
    const test::TextesEssai francais(dossier.racine());
    TEffetsRayons e(referentielReglement(), lvx::textesInstalles());
    e.initDomaine(drapeaux({}));
    EXPECT_EQ(e.listeEffetsRayons(), std::vector<std::string>{"Pas de risque"});
}

} // namespace
} // namespace lvx
