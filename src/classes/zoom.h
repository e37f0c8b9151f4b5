#pragma once

class QWidget;

constexpr double smallestZoom = 0.8;
constexpr double largestZoom = 2.0;

constexpr bool isZoom(double factor)
{
    return factor >= smallestZoom && factor <= largestZoom;
}

/// Scales a widget and everything in it: fonts, margins, spacing, gaps, fixed sizes, pictures, and a grid's columns and
/// rows, each rounded to a whole number with halves away from zero. Page tabs, column headers and the boxes in a
/// grid keep the size of their font.
void meretez(QWidget *tobj, double factor);
