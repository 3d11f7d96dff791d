.pragma library
// Colours of the widgets by their size, so that equal sizes look alike.

function toHex(value) {
    var text = Math.floor(value + 0.5).toString(16)
    return text.length < 2 ? "0" + text : text
}

function hslToHex(h, s, l) {
    s = s / 100
    l = l / 100
    var c = (1 - Math.abs(2 * l - 1)) * s
    var x = c * (1 - Math.abs((h / 60) % 2 - 1))
    var m = l - c / 2
    var rgb
    if (h < 60) rgb = [c, x, 0]
    else if (h < 120) rgb = [x, c, 0]
    else if (h < 180) rgb = [0, c, x]
    else if (h < 240) rgb = [0, x, c]
    else if (h < 300) rgb = [x, 0, c]
    else rgb = [c, 0, x]
    return "#" + toHex((rgb[0] + m) * 255) + toHex((rgb[1] + m) * 255) + toHex((rgb[2] + m) * 255)
}

function getColorForSize(width, height) {
    var index = 7 * width + 13 * height
    var hue = (47 * index + 200) % 360
    var saturation = 65 + (index % 20)
    var lightness = 45 + ((width + height) % 10)
    return hslToHex(hue, saturation, lightness)
}

function channels(hexColor) {
    var text = String(hexColor).replace("#", "")
    return [parseInt(text.substr(0, 2), 16), parseInt(text.substr(2, 2), 16), parseInt(text.substr(4, 2), 16)]
}

function getTextColorForBackground(hexColor) {
    var c = channels(hexColor)
    var luminance = (0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]) / 255
    return luminance > 0.5 ? "#000000" : "#ffffff"
}

function getBorderColor(hexColor) {
    var c = channels(hexColor)
    return "#" + toHex(c[0] * 0.8) + toHex(c[1] * 0.8) + toHex(c[2] * 0.8)
}
