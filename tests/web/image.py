"""Pixels of a PNG, read through ImageMagick (no Python imaging package needed)."""
import subprocess


class Picture:
    def __init__(self, path):
        size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                              capture_output=True, text=True).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.rgb = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                                  capture_output=True).stdout

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]

    def spread(self, step=7):
        """The standard deviation of brightness over a grid of samples: about 0 when flat."""
        values = [sum(self.pixel(x, y)) / 3 for y in range(0, self.height, step)
                  for x in range(0, self.width, step)]
        mean = sum(values) / len(values)
        return (sum((v - mean) ** 2 for v in values) / len(values)) ** 0.5

    def box_of(self, test, region=None, step=2):
        """The bounding box (x0, y0, x1, y1) of the pixels where test(r, g, b) holds."""
        x0, y0, x1, y1 = region or (0, 0, self.width, self.height)
        xs, ys = [], []
        for y in range(y0, y1, step):
            for x in range(x0, x1, step):
                if test(*self.pixel(x, y)):
                    xs.append(x)
                    ys.append(y)
        if not xs:
            return None
        return min(xs), min(ys), max(xs), max(ys)

    def share(self, test, box, step=3):
        """The share of the box's pixels where test(r, g, b) holds."""
        x0, y0, x1, y1 = box
        hits = total = 0
        for y in range(y0, y1, step):
            for x in range(x0, x1, step):
                total += 1
                hits += bool(test(*self.pixel(x, y)))
        return hits / max(1, total)


def play_orange(r, g, b):
    """The PLAY button's orange."""
    return r > 215 and 120 < g < 200 and b < 100


def largest_band(picture, test, x_range, min_share=0.5):
    """The longest run of rows whose pixels in x_range mostly pass test, as a box of
    those rows and the columns that pass in them: a big button's rectangle."""
    x0, x1 = x_range
    best, run = (0, -1), None
    for y in range(picture.height):
        hits = sum(bool(test(*picture.pixel(x, y))) for x in range(x0, x1, 4))
        if hits >= min_share * ((x1 - x0 + 3) // 4):
            run = (run[0], y) if run else (y, y)
            if run[1] - run[0] > best[1] - best[0]:
                best = run
        else:
            run = None
    if best[1] < best[0]:
        return None
    middle = (best[0] + best[1]) // 2
    cols = [x for x in range(x0, x1) if test(*picture.pixel(x, middle))]
    return min(cols), best[0], max(cols), best[1]
