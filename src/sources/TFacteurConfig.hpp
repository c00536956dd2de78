// The two ratios that carry a source type's reference irradiance and radiance to any observer:
// the configuration factor within each irradiance domain's acceptance cone over that of the
// reference observer, and, for the radiance domains, the weighted share of rays cast inside the
// acceptance cone that hit the source times the luminance factor toward the observer over the
// one toward the reference observer.
#pragma once

#include "geometry/RotationObservateur.hpp"
#include "sources/DomainesSource.hpp"
#include "sources/TAngleAdmission.hpp"
#include "sources/TSurfBase.hpp"

namespace lvx {

class TAngleAdmission;
class TPoint3DLvx;

// The reference factors are fixed when the source type is built; an evaluation for an observer
// only reads them and returns its factors, so one object serves any number of observers at once.
class TFacteurConfig {
public:
    TFacteurConfig() = default; // all zero

    // Sum over the surfaces of their factors with every cone opened to the hemisphere, for the
    // reference observer (seven irradiance domains). A circle or an ellipse keeps the cells of
    // this computation as its bounds.
    void calculeFacteurConfigReference(ListeSurfaces& surfaces_de_base,
                                       const RcObservateur& repere_observateur);
    // The centre surface's luminance factor toward the reference observer.
    void calculeFacteurLumReference(const TSurfBase& surface_centre_source,
                                    const RcObservateur& repere_observateur);

    // The same sum as the reference one, within the cones of the acceptance object, the source
    // centre at centre_source_dans_son_plan seen from the observer's foot (the observer at
    // (0, 0, h)); the form without it takes the surfaces at their own centre.
    DomainesSource calculeFacteurConfigDansAngleAdmissParDomaine(
        const ListeSurfaces& surfaces_de_base,
        const RcObservateur& repere_observateur_dans_repere_source,
        const TPoint3DLvx& centre_source_dans_son_plan,
        const TAngleAdmission& angle_admission_par_domaine) const;
    DomainesSource calculeFacteurConfigDansAngleAdmissParDomaine(
        const ListeSurfaces& surfaces_de_base,
        const RcObservateur& repere_observateur_dans_repere_source,
        const TAngleAdmission& angle_admission_par_domaine) const;

    // The radiance ray test. Rays are cast from the observer (0, 0, h) within the widest of
    // the Vis_L, VisIra and Ira cones around the viewing direction: the first toward the source
    // centre and the second along the axis (each a hundredth of a drawn ray), the others drawn
    // in jittered strata uniformly over the cone's solid angle. A ray hits when it crosses the
    // source plane inside any surface, the surfaces standing around centre_source_dans_son_plan
    // (the source centre seen from the observer's foot). Per domain, the hit weight over the
    // weight of the rays in the domain's cone is the share of the cone the source fills; the
    // shares times the luminance factor toward that centre are returned (Vis_L, VisIra, Ira;
    // the others 0). The acceptance object counts the Vis_L cone once for the receiving point,
    // and adds the thermal shares (their radiance is averaged over the part of the cone the
    // sources fill): it belongs to the observer.
    //
    // The draws come from a generator seeded from the inputs (observer, centres, duration and
    // the cache's base seed), so the same inputs give the same result on every run; the cone
    // data come from the acceptance object's own cache. Raises ErreurLvx "Angle d ouverture
    // impossible car cos = <c>" when the widest cone reaches the hemisphere; an empty surface
    // list breaks an assertion.
    DomainesSource
    calculeSurfaceDansAngleAdmissParDomaine(const ListeSurfaces& surfaces_de_base,
                                            const RcObservateur& repere_observateur,
                                            TAngleAdmission& angle_admission_par_domaine,
                                            const TPoint3DLvx& centre_source_dans_son_plan) const;

    // A factor within the cones over the reference factor, for the seven irradiance domains;
    // 0 for the others.
    DomainesSource facteurConfigSurConfigRef(const DomainesSource& facteur_config) const;
    // Share of the cone times luminance factor over the reference luminance factor, for Vis_L,
    // VisIra, Ira and Lumineux_L (the last always 0); 0 for the others.
    DomainesSource
    surfDansAngleAdmissionSurFacteurLumReference(const DomainesSource& surf_admission) const;
    static DomainesSource facteurConfigNul() { return {}; }
    static DomainesSource surfDansAngleAdmissionNul() { return {}; }

    const DomainesSource& getFacteurConfigReference() const { return FFacteurConfigReference; }
    double getFacteurLumReference() const { return FFacteurLumReference; }
    // How the radiance shares of the acceptance cones are found, unless an acceptance object
    // chose otherwise: the method of the context the source type was loaded with.
    MethodePartCone methodePartCone() const { return FMethodePartCone; }
    void choisitMethodePartCone(MethodePartCone m) { FMethodePartCone = m; }

private:
    DomainesSource FFacteurConfigReference;
    double FFacteurLumReference = 0;
    MethodePartCone FMethodePartCone = MethodePartCone::Exacte;
};

} // namespace lvx
