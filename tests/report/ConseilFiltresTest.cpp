// The filter advice of a workstation in the report's protection material: the proposed filter
// with its residual index per eye domain (the selection's values), the scale number the welding
// standard's table recommends for the room's arc, and the skin note exactly where a skin index
// stays at or above 1 behind the eye filter.
#include "support/DossierTemporaire.hpp"
#include "support/SourcesEssai.hpp"

#include "common/Cp1252.hpp"
#include "common/ParametresApplication.hpp"
#include "common/TMessageLvx.hpp"
#include "common/TTextesApplication.hpp"
#include "exposure/TListeFiltre.hpp"
#include "exposure/TProjet.hpp"
#include "hazard/TFiltre.hpp"
#include "report/ConseilFiltres.hpp"
#include "report/MaterielRapport.hpp"
#include "sources/TContexteApplication.hpp"
#include "sources/TSource.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lvx {
namespace {

std::string intitule(int n) {
    return TMessageLvx::recupererMessage(n, TypeMessage::Intitule);
}

// The text of a message up to its first parameter.
std::string debut(int n) {
    const std::string m = intitule(n);
    return m.substr(0, m.find('%'));
}

class ConseilFiltres : public test::AvecCatalogue {
protected:
    // A MAG arc of 300 A; a welder half a metre beside it for 8 hours, and a workstation at the
    // far end of the room for ten minutes.
    void SetUp() override {
        test::AvecCatalogue::SetUp();
        p = std::make_unique<TProjet>(dossier.racine());
        auto arc = test::sourceCatalogue("00000013", {1, 1, 0.9});
        arc->initGenreSource(kGenreSoudage);
        p->ajouteSource(*arc);
        p->ajouteSource(*test::sourceCatalogue("00000016", {9, 9, 0.5}));
        TPosteWFixe soudeur;
        soudeur.initOrigine({1, 0.5, 1.5});
        soudeur.initDureeExpos(28800);
        soudeur.rotationAxeVis(135, 0, 0);
        p->ajoutePosteFixe(soudeur);
        TPosteWFixe loin;
        loin.initOrigine({20, 20, 1.5});
        loin.initDureeExpos(600);
        p->ajoutePosteFixe(loin);
        p->initRefVLE(TypeRefVLE::Reglement);
        p->lanceCalcul();
        p->etablitListeFiltrePWFixe(contexteInstalle());
    }
    test::DossierTemporaire dossier;
    std::unique_ptr<TProjet> p;
};

TEST_F(ConseilFiltres, ReportShowsWhatTheSelectionFoundAndTheStandardsTable) {
    const TListeFiltre& soudeur = *p->getListeFiltrePFixe(1);
    ASSERT_EQ(soudeur.getIlexisteUnFiltre(1), ReponseTestFiltre::RepOui);
    ecritFiltresPostesFixes(contexteInstalle(), dossier.racine(), *p);
    const std::string texte = cp1252VersUtf8(test::lireOctets(dossier.chemin() / "FiltrePwF.txt"));

    // The proposed filter, labelled as what the limit values require, and its residual index
    // in every eye domain as the selection left it.
    const std::string propose = intitule(kMsgFiltrePropose) + " " + soudeur.getIntituleFiltre(1, 1);
    EXPECT_NE(texte.find(propose), std::string::npos) << texte;
    std::string domaines = intitule(kMsgIndicesOeil);
    for (NomDomaine d : kDomainesOeil)
        domaines += (d == kDomainesOeil.front() ? " " : "  ") + libelleCourtDomaine(d) + "\u00A0" +
                    nombreRapport(soudeur.getIndicesFiltreParDomaine(1, 1)[std::size_t(d)]);
    EXPECT_NE(texte.find(domaines), std::string::npos) << texte;

    // The arc's process and current read from its catalogue entry, and the table's scale.
    EXPECT_NE(texte.find(composerMessage(intitule(kMsgEchelonNorme), {"EN 169:2002"})),
              std::string::npos)
        << texte;
    EXPECT_NE(texte.find("  " + composerMessage(intitule(kMsgArcEchelon),
                                                {"1", intitule(509), "300", "13"})),
              std::string::npos)
        << texte;
    // The furnace is no arc.
    EXPECT_EQ(texte.find(debut(kMsgArcEchelon) + "2"), std::string::npos);

    // The skin note: for the welder, whose skin index stays above 1; not for the far
    // workstation.
    const std::string note = debut(kMsgProtectionPeau);
    const std::size_t premier = texte.find(note);
    ASSERT_NE(premier, std::string::npos) << texte;
    EXPECT_EQ(texte.find(note, premier + 1), std::string::npos) << texte;
    EXPECT_LT(premier, texte.find(intitule(26) + " 2"));
    EXPECT_GE(soudeur.getIndicesPeau()[std::size_t(NomDomaine::Dom_Uvr)], 1.0);
    const TListeFiltre* loin = p->getListeFiltrePFixe(2);
    ASSERT_NE(loin, nullptr);
    for (NomDomaine d : kDomainesPeau)
        EXPECT_LT(loin->getIndicesPeau()[std::size_t(d)], 1.0);
}

// An arc the table has no cell for is still listed, saying so.
TEST_F(ConseilFiltres, AnArcOutsideTheTableIsSaidToHaveNoRecommendation) {
    const TableEchelonsSoudage tig =
        TableEchelonsSoudage::lireTexte("T.txt", "norme|X\r\ntig|5|20|9\r\n");
    const std::vector<ArcConseille> arcs = arcsConseilles(contexteInstalle(), *p, tig);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].numeroSource, 1);
    EXPECT_FALSE(arcs[0].echelons.has_value());
    const std::vector<LigneConseil> lignes =
        lignesConseil(textesInstalles(), ConseilPoste{}, arcs, tig.norme(), nombreRapport);
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0].texte, composerMessage(intitule(kMsgEchelonNorme), {"X"}));
    EXPECT_EQ(lignes[1].texte,
              composerMessage(intitule(kMsgArcSansEchelon), {"1", intitule(509), "300"}));
}

TEST(ConseilPeau, SkinDomainsAtOrAboveOneAreNamed) {
    const double inconnu = std::numeric_limits<double>::quiet_NaN();
    const auto peau = [&](double uvr, double irPeau) {
        IndicesParDomaine v = indicesInconnus();
        v[std::size_t(NomDomaine::Dom_Uvr)] = uvr;
        v[std::size_t(NomDomaine::Dom_IrPeau)] = irPeau;
        // An eye domain above 1 is not the skin's.
        v[std::size_t(NomDomaine::Dom_Ir)] = 5;
        std::vector<NomDomaine> r;
        for (const auto& [d, x] : peauAProteger(v))
            r.push_back(d);
        return r;
    };
    using V = std::vector<NomDomaine>;
    EXPECT_EQ(peau(0.99, 0.5), V{});
    EXPECT_EQ(peau(1.5, 0.99), V{NomDomaine::Dom_Uvr});
    EXPECT_EQ(peau(0.2, 1.0), V{NomDomaine::Dom_IrPeau});
    EXPECT_EQ(peau(3, 2), (V{NomDomaine::Dom_Uvr, NomDomaine::Dom_IrPeau}));
    EXPECT_EQ(peau(inconnu, inconnu), V{});
}

} // namespace
} // namespace lvx
