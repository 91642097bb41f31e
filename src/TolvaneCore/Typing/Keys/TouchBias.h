#pragma once

#include <QtGlobal>

namespace tolvane {

/// Learns how far to the side each thumb lands from the key it means, and moves later touches back by that much.
class TouchBias {
public:
    /// The largest correction, in points.
    static constexpr double limit = 8;

    /// Learns a touch at `x` that fell `offset` to the right of its key's centre.
    void landed(double offset, double x, double width);

    /// `x` unchanged until its half of the keyboard has seen enough touches.
    [[nodiscard]] double adjusted(double x, double width) const;

    bool operator==(const TouchBias&) const = default;

    static void jsonFields(auto& self, auto& field)
    {
        field("left", self.m_left);
        field("right", self.m_right);
    }

private:
    struct Side {
        double offset = 0;
        qint64 taps = 0;

        bool operator==(const Side&) const = default;

        static void jsonFields(auto& self, auto& field)
        {
            field("offset", self.offset);
            field("taps", self.taps);
        }
    };

    static auto& sideAt(auto& self, double x, double width) { return x < width * 0.5 ? self.m_left : self.m_right; }

    Side m_left;
    Side m_right;
};

} // namespace tolvane
