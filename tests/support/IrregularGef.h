// GEF soundings sampled at irregular lengths, written by the tests themselves: the shape
// of soundings exported from the national registry, whose first steps are a few
// millimetres while the sounding goes on in steps of about 6 cm.
#pragma once

#include <QByteArray>
#include <cmath>
#include <vector>

namespace irregular_gef
{

// Steps of 3.1 to 8.9 cm in an uneven order, 6 cm on average; and of 2.1 to 6.2 cm,
// 4.3 cm on average.
inline const std::vector<double> SixCentimetres = {0.031, 0.052, 0.089, 0.064, 0.047,
                                                   0.071, 0.058, 0.083, 0.039, 0.066};
inline const std::vector<double> FourCentimetres = {0.021, 0.038, 0.062, 0.047, 0.029,
                                                    0.055, 0.036, 0.051, 0.044, 0.047};

// Lengths from 0.005 m with the first steps 0.6, 2.1, 4.2 and 1.2 cm, then the Steps in
// turn to past To metres, to the millimetre.
inline std::vector<double> Lengths(const std::vector<double> &Steps = SixCentimetres, double To = 20)
{
    std::vector<double> lengths{0.005, 0.011, 0.032, 0.074, 0.086};
    for (std::size_t i = 0; lengths.back() < To; ++i)
        lengths.push_back(std::round((lengths.back() + Steps[i % Steps.size()]) * 1000) / 1000);
    return lengths;
}

// Soundings of the registry whose first step lies within a factor two of their usual
// step but is not it: the first step, then Steps in turn (their median and mean given).
struct TFirstStepOff {
    double FirstStep;
    std::vector<double> Steps;
};
// 7.1 cm before steps of median 4.3 cm and mean 4.83 cm; 2.6 cm before 4.3 cm and 5.08
// cm; 6.3 cm before 5.3 cm and 5.66 cm.
inline const TFirstStepOff FirstStepsOff[] = {
    {0.071, {0.031, 0.043, 0.052, 0.036, 0.084, 0.041, 0.043, 0.068, 0.039, 0.046}},
    {0.026, {0.030, 0.095, 0.043, 0.038, 0.060, 0.043, 0.034, 0.075, 0.041, 0.049}},
    {0.063, {0.044, 0.053, 0.086, 0.048, 0.053, 0.040, 0.072, 0.051, 0.062, 0.057}},
};

// Lengths from From, the first step and then the shape's steps in turn to past To
// metres, to the millimetre.
inline std::vector<double> Lengths(const TFirstStepOff &Shape, double From, double To)
{
    std::vector<double> lengths{From, std::round((From + Shape.FirstStep) * 1000) / 1000};
    for (std::size_t i = 0; lengths.back() < To; ++i)
        lengths.push_back(std::round((lengths.back() + Shape.Steps[i % Shape.Steps.size()]) * 1000) / 1000);
    return lengths;
}

// The mean step: the span of the lengths over the scans less one.
inline double MeanStep(const std::vector<double> &Lengths)
{
    return (Lengths.back() - Lengths.front()) / double(Lengths.size() - 1);
}

// Data lines of the length and, when Readings, a value column after it.
inline QByteArray LengthLines(const std::vector<double> &Lengths, bool Readings = true)
{
    QByteArray lines;
    for (const double length : Lengths)
        lines += QByteArray::number(length, 'f', 3) + (Readings ? " 1\n" : "\n");
    return lines;
}

// A sounding of length, qc and fs at the lengths, with the water 1 m below the surface
// and the sleeve 10 cm above the tip.
inline QByteArray Sounding(const std::vector<double> &Lengths)
{
    QByteArray text = "#GEFID= 1, 1, 0\r\n#FILEOWNER= Sondeer B.V.\r\n#COLUMN= 3\r\n"
                      "#COLUMNINFO= 1, m, penetration length, 1\r\n"
                      "#COLUMNINFO= 2, MPa, cone resistance, 2\r\n"
                      "#COLUMNINFO= 3, MPa, local friction, 3\r\n"
                      "#COLUMNVOID= 2, -9999\r\n#COLUMNVOID= 3, -9999\r\n"
                      "#LASTSCAN= " +
                      QByteArray::number(qsizetype(Lengths.size())) +
                      "\r\n"
                      "#MEASUREMENTVAR= 5, 100, mm, distance cone to centre of friction sleeve\r\n"
                      "#MEASUREMENTVAR= 14, -1.00, m, groundwater level\r\n"
                      "#REPORTCODE= GEF-CPT-Report, 1, 1, 0\r\n#TESTID= R1\r\n#EOH=\r\n";
    for (std::size_t i = 0; i < Lengths.size(); ++i)
        text += QByteArray::number(Lengths[i], 'f', 3) + " " +
                QByteArray::number(1.5 + 0.3 * double(i % 7), 'f', 3) + " " +
                QByteArray::number(0.015 + 0.005 * double(i % 5), 'f', 3) + "\r\n";
    return text;
}

} // namespace irregular_gef
