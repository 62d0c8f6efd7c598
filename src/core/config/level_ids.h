/*
 * Defines the level tags as numbers that encode both of their letters, and declares the
 * conversions between tags and text. The implementation computes names from the values, so the
 * numbering below is part of the logic and not just a list.
 */
#pragma once

#include "engine/base/enum_names.h"

namespace GameMechBehaviours::Level::Enums {

/// A level's tag: its game letter, then its place among that game's levels.
// clang-format off
enum class LevelIDs {
    // Each letter starts its own block of 100 and uses the first 26 values, so Ab is 101 and Az is
    // 125. An entry inserted, removed or moved within a row would shift those after it and make
    // their computed names wrong.
    Aa = 100, Ab, Ac, Ad, Ae, Af, Ag, Ah, Ai, Aj, Ak, Al, Am, An, Ao, Ap, Aq, Ar, As, At, Au, Av, Aw, Ax, Ay, Az,
    Ba = 200, Bb, Bc, Bd, Be, Bf, Bg, Bh, Bi, Bj, Bk, Bl, Bm, Bn, Bo, Bp, Bq, Br, Bs, Bt, Bu, Bv, Bw, Bx, By, Bz,
    Ca = 300, Cb, Cc, Cd, Ce, Cf, Cg, Ch, Ci, Cj, Ck, Cl, Cm, Cn, Co, Cp, Cq, Cr, Cs, Ct, Cu, Cv, Cw, Cx, Cy, Cz,
    Da = 400, Db, Dc, Dd, De, Df, Dg, Dh, Di, Dj, Dk, Dl, Dm, Dn, Do, Dp, Dq, Dr, Ds, Dt, Du, Dv, Dw, Dx, Dy, Dz,
    Ea = 500, Eb, Ec, Ed, Ee, Ef, Eg, Eh, Ei, Ej, Ek, El, Em, En, Eo, Ep, Eq, Er, Es, Et, Eu, Ev, Ew, Ex, Ey, Ez,
    Fa = 600, Fb, Fc, Fd, Fe, Ff, Fg, Fh, Fi, Fj, Fk, Fl, Fm, Fn, Fo, Fp, Fq, Fr, Fs, Ft, Fu, Fv, Fw, Fx, Fy, Fz,
    Ga = 700, Gb, Gc, Gd, Ge, Gf, Gg, Gh, Gi, Gj, Gk, Gl, Gm, Gn, Go, Gp, Gq, Gr, Gs, Gt, Gu, Gv, Gw, Gx, Gy, Gz,
    Ha = 800, Hb, Hc, Hd, He, Hf, Hg, Hh, Hi, Hj, Hk, Hl, Hm, Hn, Ho, Hp, Hq, Hr, Hs, Ht, Hu, Hv, Hw, Hx, Hy, Hz,
    Ia = 900, Ib, Ic, Id, Ie, If, Ig, Ih, Ii, Ij, Ik, Il, Im, In, Io, Ip, Iq, Ir, Is, It, Iu, Iv, Iw, Ix, Iy, Iz,
    Ja = 1000, Jb, Jc, Jd, Je, Jf, Jg, Jh, Ji, Jj, Jk, Jl, Jm, Jn, Jo, Jp, Jq, Jr, Js, Jt, Ju, Jv, Jw, Jx, Jy, Jz,
    Ka = 1100, Kb, Kc, Kd, Ke, Kf, Kg, Kh, Ki, Kj, Kk, Kl, Km, Kn, Ko, Kp, Kq, Kr, Ks, Kt, Ku, Kv, Kw, Kx, Ky, Kz,
    La = 1200, Lb, Lc, Ld, Le, Lf, Lg, Lh, Li, Lj, Lk, Ll, Lm, Ln, Lo, Lp, Lq, Lr, Ls, Lt, Lu, Lv, Lw, Lx, Ly, Lz,
    Ma = 1300, Mb, Mc, Md, Me, Mf, Mg, Mh, Mi, Mj, Mk, Ml, Mm, Mn, Mo, Mp, Mq, Mr, Ms, Mt, Mu, Mv, Mw, Mx, My, Mz,
    Na = 1400, Nb, Nc, Nd, Ne, Nf, Ng, Nh, Ni, Nj, Nk, Nl, Nm, Nn, No, Np, Nq, Nr, Ns, Nt, Nu, Nv, Nw, Nx, Ny, Nz,
    Oa = 1500, Ob, Oc, Od, Oe, Of, Og, Oh, Oi, Oj, Ok, Ol, Om, On, Oo, Op, Oq, Or, Os, Ot, Ou, Ov, Ow, Ox, Oy, Oz,
    Pa = 1600, Pb, Pc, Pd, Pe, Pf, Pg, Ph, Pi, Pj, Pk, Pl, Pm, Pn, Po, Pp, Pq, Pr, Ps, Pt, Pu, Pv, Pw, Px, Py, Pz,
    Qa = 1700, Qb, Qc, Qd, Qe, Qf, Qg, Qh, Qi, Qj, Qk, Ql, Qm, Qn, Qo, Qp, Qq, Qr, Qs, Qt, Qu, Qv, Qw, Qx, Qy, Qz,
    // The last block. IsDeclared and EnumValues stop at Rz, and ParseEnum stops at kLastLetter, so
    // a further letter needs its row here and a change to all three in level_ids.cpp.
    Ra = 1800, Rb, Rc, Rd, Re, Rf, Rg, Rh, Ri, Rj, Rk, Rl, Rm, Rn, Ro, Rp, Rq, Rr, Rs, Rt, Ru, Rv, Rw, Rx, Ry, Rz,
};
// clang-format on

}  // namespace GameMechBehaviours::Level::Enums

using GameMechBehaviours::Level::Enums::LevelIDs;

// The names follow from the values, which spares every includer a table of signatures.
template <>
std::string EnumName(LevelIDs value);
// Gives the declared levels in ascending order and leaves out the unused numbers between blocks.
// The specialisations must be declared before their first use, so include this header wherever
// levels are converted.
template <>
std::vector<LevelIDs> EnumValues<LevelIDs>();
// Accepts exactly two characters, a capital from A to R and a small letter; anything else, "pg" or
// "Pg1" for instance, gives an empty optional.
template <>
std::optional<LevelIDs> ParseEnum<LevelIDs>(std::string_view name);

/// "P" for `Pg`: the key by which the configuration groups levels.
std::string GameLetterOf(LevelIDs level);
