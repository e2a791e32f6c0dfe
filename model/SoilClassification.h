// Soil behaviour classes of the normalised charts of Robertson (1990): zones 1 to 9,
// 0 for a sample outside the chart. The boundary curves are functions of the chart's
// horizontal value and return a value on the normalised cone-resistance axis.
#pragma once

// Curves of the friction-ratio chart, x = normalised friction ratio (%).
double FA(double x);
double FB(double x);
double FCa(double x);
double FD(double x);
double FE(double x);
double FFc(double x);
double FG(double x);
double FCb(double x);
double FCc(double x);
double FFa(double x);
double FFb(double x);

// Curves of the pore-pressure chart, x = pore pressure ratio Bq.
double F1(double x);
double F2(double x);
double F3(double x);
double F4(double x);
double F5(double x);
double F6(double x);
double F7(double x);
double F8(double x);
double F9(double x);
double F10(double x);
double F11(double x);
double F12(double x);
double F13(double x);

// Class by the friction-ratio chart from normalised cone resistance and friction ratio.
int FRnClass(double CRn, double Frn);
// Class by the pore-pressure chart from normalised cone resistance and Bq; never 2, 8 or 9.
int BQnClass(double CRn, double BQn);
// The class of both charts together: 0 when either is 0 or they differ by more than
// one zone, else their mean rounded half to even.
int CombinedSoilClass(double BqClass, double FrClass);
