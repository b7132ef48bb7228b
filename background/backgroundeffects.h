#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QtGlobal>

#include <array>

class QPainter;

// The pixel space of the launcher artwork. All effect geometry is given in it; a frame maps it
// onto the widget by width / 1536 and height / 1024.
constexpr int kArtworkWidth = 1536;
constexpr int kArtworkHeight = 1024;

constexpr int kOrbCount = 12;
constexpr int kMoteCount = 32;

// Where the light effects sit and what colour the motes have, in artwork coordinates.
struct BackgroundLights
{
    QColor moteColor;
    QRectF plaqueRect;
    QPointF ringCenter;
};

// One rising mote at a given moment.
struct MoteState
{
    QPointF centre;
    int radius = 0;
    int alpha = 0; // of the mote's core, 0 to 170
};

// Everything about the effects that changes with the animation time, in artwork coordinates.
struct EffectsState
{
    double t = 0;     // seconds
    double pulse = 0; // glow pulse, 0 to 1
    double f = 0;     // phase of both sweeps, 0 to 1 (exclusive)
    std::array<QPointF, kOrbCount> orbCentres;
    std::array<MoteState, kMoteCount> motes;
    int glowAlpha = 0;
    double plaqueBandCentre = 0; // x of the sweep band over the plaque
    double titleBandCentre = 0;  // x of the sweep band over the title
};

// The effects at `ms` milliseconds of animation.
EffectsState effectsStateAt(qint64 ms, const BackgroundLights &lights);

// `source` scaled smoothly to exactly `size` (aspect ratio ignored), with its outermost
// one-pixel ring cleared to transparent, in premultiplied ARGB32 so that a frame starts as a
// plain copy of it. A null source or an empty size gives a null image.
QImage scaledBackground(const QImage &source, const QSize &size);

// Paints the five light effects (orbs, motes, plaque glow, plaque sweep, title sweep) for the
// animation time `ms`. The painter must already map artwork coordinates onto its device by a
// plain scale and composite source-atop; the pen is switched off here.
void paintBackgroundEffects(QPainter &painter, qint64 ms, const BackgroundLights &lights);

// One frame: a copy of `cache` (the output of scaledBackground) with the effects for `ms`
// composited over the artwork. A null cache gives a null frame.
QImage composeBackgroundFrame(const QImage &cache, qint64 ms, const BackgroundLights &lights);
