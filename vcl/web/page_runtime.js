// SPDX-License-Identifier: GPL-3.0-or-later
// The browser side of the web backend: the page's elements behind the controls, their look, the
// canvases that painted controls are drawn on, and the input that goes back to the program.
//
// The program (C++) decides everything; this only carries it out on the page. Every element the
// program made has a number: a native window's, or an overlay's that names a painted control to
// screen readers. Input reaches the program through the functions it exports (_lumetra_page_*),
// which do all the rules; what they leave to the browser (a click on a focused button by Space,
// a radio item checked by the mouse) is the browser's own behaviour of that element.

// The program's WebAssembly lies in the page gzip-compressed and base64-encoded, in the data
// block before this script: half the text of the plain module, which the browser reads that
// much sooner. It is unpacked by the browser's own DecompressionStream while the page finishes
// loading, then compiled at once on this thread (at this size sooner than a compile elsewhere
// and the way back); the program starts when it is ready.
Module['instantiateWasm'] = function (imports, receive) {
  function failed(cause) { return function (error) { LumetraPage.failed(cause, error); }; }
  if (typeof DecompressionStream !== 'function') {
    failed('stream')();
    return {};
  }
  var probe = document.createElement('canvas');
  if (!probe.getContext || !probe.getContext('2d')) {
    failed('canvas')();
    return {};
  }
  try {
    var block = document.getElementById('lumetra-wasm');
    var text = block.textContent;
    block.remove();
    var packed;
    if (Uint8Array.fromBase64) {
      packed = Uint8Array.fromBase64(text);
    } else {
      var binary = atob(text);
      packed = new Uint8Array(binary.length);
      for (var i = 0; i < binary.length; ++i) packed[i] = binary.charCodeAt(i);
    }
    var source = new ReadableStream({start: function (c) { c.enqueue(packed); c.close(); }});
    new Response(source.pipeThrough(new DecompressionStream('gzip'))).arrayBuffer().then(function (wasm) {
      var module, instance;
      try {
        module = new WebAssembly.Module(wasm);
        instance = new WebAssembly.Instance(module, imports);
      } catch (e) {
        failed('compile')(e);  // a browser without a feature the module uses, or a broken module
        return;
      }
      receive(instance, module);
    }, failed('other'));
  } catch (e) {
    failed('other')(e);
  }
  return {};
};
// Where the browser has no WebAssembly at all (switched off by a policy, or a browser without
// it), the generated loader stops before asking for the module: its abort says why.
Module['onAbort'] = function (what) { LumetraPage.failed(typeof WebAssembly !== 'object' ? 'wasm' : 'other', what); };

var LumetraPage = (function () {
  'use strict';
  // The program's numbers of the kinds of native window and of the keys its forms know (WindowKind
  // and Key in vcl/backend.h; tests/web/shared_numbers.py checks that they agree).
  var Container = 0, Form = 1, PushButton = 2, RadioGroup = 3, UpDown = 4, Edit = 5, StatusBar = 6;
  var Key = {Other: 0, Tab: 1, Backtab: 2, Return: 3, Enter: 4, Escape: 5, Left: 6, Right: 7, Up: 8, Down: 9, Plus: 10,
             Minus: 11, F4: 12, Letter: 13, F2: 14};

  var elements = [null];  // number → record of an element the program made
  var free = [];
  var fonts = [];         // number → {css, ascent}
  var colors = new Map();
  var measure = null;     // a 2D context that only measures
  var measuring = -1;     // in the font of this number
  var ctx = null;         // the context being painted
  var ratio = 1;          // and its pixels per CSS pixel
  var painted = null;     // the part of the window being painted that its canvas covers,
  var originX = 0, originY = 0, marginX = 0, marginY = 0;  // the origin, the canvas beyond it
  var frameAsked = false;
  var started = false;    // the first frame is shown and the program takes input
  var ended = false;
  var icon = null;        // the icon to show once started
  var glyphs = [];        // buttons' pictures to draw with the next frame
  var lastSaid = '', repeatMark = '';  // the live region's last words, see say
  var pendingFocus;       // until started: the element the program gave the focus (null: none)
  var shownYet = false;   // the program's windows stand in the page
  var apart = [];         // until then: its forms' elements

  // The system colours are the program's, set as custom properties (--lm-button, and
  // --lm-button-off for a disabled control) before any window is made; the other shades are the
  // desktop style's own, drawn from them.
  var css =
    // The faces are registered with their weight and slant: none is ever made bolder or slanted.
    // A double tap is two taps (two switches of a bit), never a zoom; pinching still zooms.
    '#lumetra{position:absolute;left:0;top:0;font-synthesis:none;touch-action:manipulation}' +
    '.lv{position:absolute;box-sizing:border-box;margin:0;padding:0;overflow:hidden}' +
    '.lv[hidden],.lo[hidden]{display:none!important}' +
    'fieldset.lv{border:0;min-width:0}' +
    '.lv>canvas.lc{position:absolute;left:0;top:0;pointer-events:none}' +
    '.lv:focus{outline:none}' +
    // The look of a push button as the desktop's style draws it: a light face with a soft
    // gradient, a grey frame with rounded corners, darker while pressed.
    'button.lv{font:inherit;color:var(--lm-button-text);border:1px solid #ababab;border-radius:2px;' +
    'background:linear-gradient(#fdfdfd,#ececec);display:flex;align-items:center;justify-content:center;' +
    'white-space:pre;cursor:default}' +
    'button.lv:active:not(:disabled){background:linear-gradient(#dcdcdc,#e4e4e4)}' +
    'button.lv:disabled{color:var(--lm-button-text-off);border-color:#c4c4c4;pointer-events:none}' +
    'button.lv.default{outline:1px solid var(--lm-window-text);outline-offset:-1px}' +
    'button.lv>.lg{width:18px;height:18px;overflow:hidden;flex:none;margin-right:4px;position:relative}' +
    'button.lv>.lg>canvas{position:absolute;left:0;top:0}' +
    'button.lv:disabled>.lg>canvas{left:-18px}' +
    // The dotted mark round the focused control, once a key has moved the focus.
    '.lm button.lv:focus::after{content:"";position:absolute;inset:3px;border:1px dotted var(--lm-window-text);pointer-events:none}' +
    '.lm div.lv:focus::after{content:"";position:absolute;inset:0;border:1px dotted var(--lm-window-text);pointer-events:none}' +
    '.lm label.lr:focus-within>span{outline:1px dotted var(--lm-window-text)}' +
    'label.lr{position:absolute;display:flex;align-items:center;white-space:pre;font:inherit;color:var(--lm-button-text)}' +
    'label.lr>input{appearance:none;-webkit-appearance:none;margin:0 6px 0 0;position:relative;top:-1px;width:14px;height:14px;flex:none;' +
    'box-sizing:border-box;border:1px solid #a7a7a7;border-radius:50%;background:var(--lm-base);outline:none}' +
    'label.lr>input:checked{background:radial-gradient(circle,#4b4b4b 0 1.4px,#262626 2px 2.4px,var(--lm-base) 3.1px)}' +
    'label.lr>input:disabled{background:var(--lm-button)}' +
    'label.lr.off{color:var(--lm-button-text-off)}' +
    '.le{border:1px solid;border-color:var(--lm-dark) var(--lm-light) var(--lm-light) var(--lm-dark)}' +
    '.le>input{position:absolute;inset:0;width:100%;height:100%;box-sizing:border-box;margin:0;' +
    'border:1px solid;border-color:var(--lm-shadow) var(--lm-button) var(--lm-button) var(--lm-shadow);background:var(--lm-base);font:inherit;padding:0 2px;outline:none}' +
    '.le>input:disabled{background:var(--lm-button);color:var(--lm-text-off)!important}' +
    // Overlays carry a painted control's words for screen readers at its place; the canvas
    // beneath shows it.
    '.lo{position:absolute;color:transparent;overflow:hidden;white-space:pre;pointer-events:none;font-size:1px}' +
    '#lumetra-live{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap}';

  function record(r) {
    var n = free.length ? free.pop() : elements.length;
    elements[n] = r;
    r.el.dataset.lumetraElement = n;
    return n;
  }

  // The canvas of a window the program paints, beneath its children. It and its context are
  // made when the window is first painted; a window whose face is one colour and nothing else
  // has none (see face).
  function canvasFor(r) {
    var c = document.createElement('canvas');
    c.className = 'lc';
    c.setAttribute('aria-hidden', 'true');
    c.width = 0;
    c.height = 0;
    c.style.width = r.width + 'px';
    c.style.height = r.height + 'px';
    r.el.insertBefore(c, r.el.firstChild);
    r.canvas = c;
  }

  function numberOf(node) {
    for (; node && node !== document; node = node.parentNode)
      if (node.dataset && node.dataset.lumetraElement) return +node.dataset.lumetraElement;
    return 0;
  }

  function color(value) {
    var c = colors.get(value);
    if (!c) {
      c = '#' + (0x1000000 | value).toString(16).slice(1);
      colors.set(value, c);
    }
    return c;
  }

  // Input reaches the program once it runs; what the program does itself (its focus moves,
  // painting) from the start.
  var ownCalls = {focus_moved: 1, frame: 1, invalidate: 1, start: 1};
  function call(name, args) {
    if (ended || (!started && !ownCalls[name])) return 0;
    return Module['_lumetra_page_' + name].apply(null, args);
  }

  // Keys as the form's dialog keys see them, by the names the browser gives them.
  var keyCodes = {Tab: Key.Tab, Enter: Key.Return, Escape: Key.Escape, ArrowLeft: Key.Left, ArrowRight: Key.Right,
                  ArrowUp: Key.Up, ArrowDown: Key.Down, '+': Key.Plus, '-': Key.Minus, F4: Key.F4, F2: Key.F2};
  var keypad = 3;  // KeyboardEvent.location of the numeric keypad
  // The logo key as held: a browser may tell of its press but not set metaKey on the keys it
  // holds down (WebKitGTK with the Super key).
  var logoHeld = false;
  // (Shift with the left Alt key is Meta in X's usual key map: that Meta is Alt.)
  var logoKeys = {Meta: 1, OS: 1, Super: 1, Hyper: 1};
  function isLogo(e) { return logoKeys[e.key] && !/^Alt/.test(e.code); }
  function onKeyUp(e) { if (isLogo(e)) logoHeld = false; }
  function onKey(e) {
    if (isLogo(e)) logoHeld = true;
    // While the error box is open its keys are its own.
    if (ended || e.isComposing || document.querySelector('dialog[open]')) return;
    // A key is what it types under the user's layout (its key), as on the desktop, never where it
    // lies on the keyboard (its code): with a Dvorak layout the key that types "j" is no C. Only
    // a key the browser cannot name goes by its place (WebKitGTK's Shift+Tab), which no layout
    // moves for Tab, Enter, Esc, the arrows and F4.
    var key = e.key === 'Unidentified' && keyCodes[e.code] && e.code.length > 1 ? e.code : e.key;
    var code = keyCodes[key] || Key.Other, letter = 0;
    if (key === 'Tab' && e.shiftKey) code = Key.Backtab;
    if (code === Key.Return && e.location === keypad) code = Key.Enter;
    if (!code && /^[a-z]$/i.test(key)) {
      code = Key.Letter;
      letter = key.toLowerCase().charCodeAt(0);
    }
    var used = call('key', [code, letter, e.shiftKey, e.ctrlKey, e.altKey, e.metaKey || logoHeld]);
    // The program's own order of the focus, never the browser's; and the arrows are the form's.
    if (used || code === Key.Tab || code === Key.Backtab || (code >= Key.Left && code <= Key.Down)) {
      e.preventDefault();
      e.stopPropagation();
    }
  }

  function onFocusIn(e) {
    call('focus_moved', [numberOf(e.relatedTarget), numberOf(e.target)]);
  }
  function onFocusOut(e) {
    // (Not when the page itself loses the keyboard: the element keeps the focus for its return.)
    if ((e.target instanceof HTMLDivElement || e.target instanceof HTMLFieldSetElement) && document.hasFocus())
      e.target.removeAttribute('tabindex');
    if (!e.relatedTarget) call('focus_moved', [numberOf(e.target), 0]);
  }

  // A click of a push button (by the mouse, or Space on the focused one), heard once for all.
  function onClick(e) {
    var button = e.target.closest && e.target.closest('button.lv');
    if (button) call('click', [numberOf(button)]);
  }

  // A press of the mouse anywhere puts the focus mark away until a key moves the focus again;
  // a press on the window's face (not on a control that takes the focus) leaves the focus where
  // it is.
  function onMouseDown(e) {
    if (ended) return;
    setMarked(false);
    var t = e.target;
    if (!(t instanceof HTMLButtonElement || t instanceof HTMLInputElement || t.closest('label.lr,button')))
      e.preventDefault();
  }

  // Moves the focus to target (null: to none) as the program asks. Until the first frame is
  // shown, the move is only noted (focusing lays the page out at once, which the first frame
  // does anyway) and made then. A page without the keyboard (another window is in front) fires
  // no focus events: the program is told of the move all the same.
  function moveFocus(target, byKey) {
    var before = active();
    if (!started) {
      pendingFocus = target;
      if (target !== before) call('focus_moved', [numberOf(before), numberOf(target)]);
      return;
    }
    if (target && !target.hasAttribute('tabindex')) target.tabIndex = -1;
    if (target) target.focus({preventScroll: !byKey});
    else if (before) before.blur();
    if (target && byKey) target.scrollIntoView({block: 'nearest', inline: 'nearest'});
    var after = document.activeElement;
    if (!document.hasFocus() && after !== before) call('focus_moved', [numberOf(before), numberOf(after)]);
  }

  // The element with the focus, as the program sees it.
  function active() { return pendingFocus !== undefined ? pendingFocus : document.activeElement; }

  function setMarked(marked) {
    var root = document.getElementById('lumetra');
    if (root) root.classList.toggle('lm', marked);
  }

  // A held arrow of an up-down: the page tells the program where the left button and the pointer
  // are (arrow 1 the upper, 2 the lower, 0 off the element), and the program steps, times the
  // repeat and has the arrow drawn pressed. Only the left button holds an arrow: another button
  // pressed or let go meanwhile changes nothing (the browser tells of those as moves of the
  // pointer, with the button that changed); the left button let go anywhere ends the hold (the
  // element holds the pointer until then).
  function upDown(r) {
    var held = false;
    function stop() {
      if (!held) return;
      held = false;
      call('arrow_released', [r.number]);
    }
    function halfAt(e) {
      var box = r.el.getBoundingClientRect();
      return e.clientY - box.top < Math.floor(box.height / 2) ? 1 : 2;
    }
    function arrowAt(e) {
      var box = r.el.getBoundingClientRect();
      return e.clientX >= box.left && e.clientX < box.right && e.clientY >= box.top && e.clientY < box.bottom ? halfAt(e) : 0;
    }
    function press(e) {
      if (held || r.disabled || ended) return;
      r.el.setPointerCapture(e.pointerId);
      setMarked(false);
      held = true;
      call('arrow_pressed', [r.number, halfAt(e)]);
    }
    var left = 0, leftHeld = 1;  // the left button's number in button, its bit in buttons
    r.el.addEventListener('pointerdown', function (e) {
      e.preventDefault();
      if (e.button === left) press(e);
    });
    r.el.addEventListener('pointermove', function (e) {
      if (e.button === left) {
        if (e.buttons & leftHeld) press(e);  // pressed while another button was down
        else stop();                          // let go while another one stays down
        return;
      }
      if (held) call('pointer_over', [r.number, arrowAt(e)]);
    });
    r.el.addEventListener('pointerup', function (e) { if (!(e.buttons & leftHeld)) stop(); });
    r.el.addEventListener('pointercancel', stop);
    r.el.addEventListener('lostpointercapture', stop);
    // No menu of the browser's over a held arrow: it would take the pointer, and the left
    // button's release with it.
    r.el.addEventListener('contextmenu', function (e) { if (held) e.preventDefault(); });
    // Hidden, disabled or removed by the program, which ended the hold itself.
    r.forget = function () { held = false; };
  }

  // The program's timers, by its numbers for them.
  var timers = new Map();

  function make(kind) {
    var r = {kind: kind};
    switch (kind) {
    case PushButton:
      r.el = document.createElement('button');
      r.el.type = 'button';
      r.caption = document.createElement('span');
      r.el.appendChild(r.caption);
      break;
    case Edit:
      r.el = document.createElement('div');
      r.el.classList.add('le');
      r.input = document.createElement('input');
      r.input.type = 'text';
      r.input.tabIndex = -1;
      r.el.appendChild(r.input);
      break;
    case RadioGroup:
      // Its radio buttons in a fieldset; the frame and caption are painted on its canvas.
      r.el = document.createElement('fieldset');
      break;
    default:
      r.el = document.createElement('div');
    }
    r.el.classList.add('lv');
    // Out of the browser's own tab order; a container (a static text) is made focusable only
    // while the program gives it the focus, or a screen reader would call it clickable.
    if (kind === PushButton) r.el.tabIndex = -1;
    r.number = record(r);
    if (kind === UpDown) {
      r.el.style.touchAction = 'none';  // a finger held on an arrow steps, it does not scroll
      upDown(r);
    }
    if (kind === RadioGroup) r.el.setAttribute('role', 'radiogroup');
    if (kind === Form) {
      // A window with keys of its own, as on the desktop: a screen reader passes every key to
      // it instead of taking arrows and letters for reading the page.
      r.el.setAttribute('role', 'application');
      r.el.hidden = true;
      // Built apart from the page until the program's windows stand (see shown): elements put
      // into a tree outside the page cost the browser a fraction of those put into the page.
      if (shownYet) document.getElementById('lumetra').appendChild(r.el);
      else apart.push(r.el);
    }
    return r.number;
  }

  function accelerated(node, caption) {
    node.textContent = '';
    var parts = caption.split('&&');
    for (var p = 0; p < parts.length; ++p) {
      if (p) node.append('&');
      var at = parts[p].indexOf('&');
      if (at < 0 || at + 1 >= parts[p].length) {
        node.append(parts[p].replace('&', ''));
        continue;
      }
      var u = document.createElement('u');
      u.textContent = parts[p][at + 1];
      node.append(parts[p].slice(0, at), u, parts[p].slice(at + 2).replace(/&/g, ''));
    }
  }

  function pixels(ptr, width, height) { return picture(HEAPU8.subarray(ptr, ptr + width * height * 4), width, height); }

  // A canvas showing straight RGBA pixels.
  function picture(rgba, width, height) {
    var image = new ImageData(width, height);
    image.data.set(rgba);
    var c = document.createElement('canvas');
    c.width = width;
    c.height = height;
    c.getContext('2d').putImageData(image, 0, 0);
    return c;
  }

  // A page zoomed, or moved to a display of another density: every canvas is painted again
  // at the new ratio (beginPaint sizes it), so that the painted controls stay sharp.
  function onResize() {
    elements.forEach(function (r, n) {
      if (r && r.canvas && r.canvas.width) call('invalidate', [n]);
    });
  }
  // A move to a display of another density need not resize the page: the ratio is watched too.
  function watchRatio() {
    var query = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    query.addEventListener('change', function changed() {
      query.removeEventListener('change', changed);
      onResize();
      watchRatio();
    });
  }

  // The page's icon, made from the program's pixels (static data: the pointer stays good).
  function showIcon() {
    var link = document.querySelector('link[rel="icon"]');
    if (!link) {
      link = document.createElement('link');
      link.rel = 'icon';
      document.head.appendChild(link);
    }
    link.href = pixels(icon.ptr, icon.width, icon.height).toDataURL();
    icon = null;
  }

  function items(r) { return r.el.querySelectorAll('label.lr>input'); }

  return {
    setColors: function (declarations) {
      var style = document.createElement('style');
      style.textContent = ':root{' + declarations + '}';
      document.head.appendChild(style);
    },
    start: function () {
      var style = document.createElement('style');
      style.textContent = css;
      document.head.appendChild(style);
      measure = typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(1, 1).getContext('2d')
                                                       : document.createElement('canvas').getContext('2d');
      window.addEventListener('keydown', onKey, true);
      window.addEventListener('keyup', onKeyUp, true);
      window.addEventListener('blur', function () { logoHeld = false; });
      document.addEventListener('focusin', onFocusIn);
      document.addEventListener('focusout', onFocusOut);
      // On the window rather than the document: a screen reader would call every element of a
      // document that listens for mouse presses "clickable".
      window.addEventListener('mousedown', onMouseDown, true);
      window.addEventListener('click', onClick);
      window.addEventListener('resize', onResize);
      if (window.matchMedia) watchRatio();
    },
    // The window stands and is painted at the next frame ("shown"); right after that frame, what
    // the first one can do without (the page's accessibility, its icon) is made, and the
    // program takes input as a whole ("running").
    shown: function () {
      shownYet = true;
      var root = document.getElementById('lumetra');
      root.append.apply(root, apart.splice(0));
      document.body.dataset.lumetra = 'shown';
      requestAnimationFrame(function () {
        setTimeout(function () {
          if (ended) return;
          started = true;
          if (pendingFocus) moveFocus(pendingFocus, false);
          pendingFocus = undefined;
          call('start', []);
          if (icon) showIcon();
          document.body.dataset.lumetra = 'running';
        }, 0);
      });
    },
    // The program could not start in this browser (no WebAssembly, too old for its module,
    // drawing forbidden): the page says why instead of staying blank. The first cause found
    // is the one told.
    failed: function (cause, error) {
      if (error) console.error(error);
      if (document.body.dataset.lumetra === 'failed') return;
      ended = true;
      var root = document.getElementById('lumetra');
      if (root) root.hidden = true;
      var box = document.getElementById('lumetra-failed');
      if (box) {
        box.hidden = false;
        var line = box.querySelector('[data-cause="' + cause + '"]') || box.querySelector('[data-cause="other"]');
        if (line) line.hidden = false;
      }
      document.body.dataset.lumetra = 'failed';
    },
    // The program ended: nothing takes input any more, and the page says so.
    end: function () {
      ended = true;
      window.removeEventListener('keydown', onKey, true);
      document.getElementById('lumetra').hidden = true;
      var line = document.getElementById('lumetra-ended');
      if (line) line.hidden = false;
      document.body.dataset.lumetra = 'ended';
    },
    addFace: function (family, ptr, size, weight, italic) {
      try {
        var face = new FontFace(family, HEAPU8.slice(ptr, ptr + size), {weight: String(weight), style: italic ? 'italic' : 'normal'});
        document.fonts.add(face);
        return face.status === 'loaded' ? 1 : 0;
      } catch (e) {
        return 0;
      }
    },
    // A font's line comes from the program where it knows the face (its own faces: the same in
    // every browser). Else the browser measures it: by the font's box where it tells it, else by
    // the ink of tall and deep letters.
    font: function (cssFont, ascent, height) {
      if (ascent < 0) {
        measure.font = cssFont;
        measuring = fonts.length;
        var m = measure.measureText('\u00c5gjpq|');
        var above = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : m.actualBoundingBoxAscent;
        var below = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : m.actualBoundingBoxDescent;
        ascent = Math.round(above || 0);
        height = ascent + Math.round(below || 0);
      }
      fonts.push({css: cssFont, ascent: ascent, height: height});
      return fonts.length - 1;
    },
    fontHeight: function (font) { return fonts[font].height; },
    textWidth: function (font, text) {
      if (font !== measuring) measure.font = fonts[measuring = font].css;
      return Math.round(measure.measureText(text).width);
    },

    create: make,
    // An overlay for a painted control, in the element of its container.
    overlay: function () {
      var el = document.createElement('span');
      el.className = 'lo';
      return record({kind: -1, el: el});
    },
    remove: function (n) {
      var r = elements[n];
      if (!r) return;
      if (r.forget) r.forget();
      r.el.remove();
      elements[n] = null;
      free.push(n);
    },
    setParent: function (n, parent) {
      var r = elements[n];
      if (parent) elements[parent].el.appendChild(r.el);
      else r.el.remove();
    },
    // Puts the children of a container into the page in the order given (that of the
    // program's controls), which is the order a screen reader reads them in.
    order: function (parent, ptr, count) {
      var el = elements[parent].el;
      var node = el.firstChild;
      if (node && node.tagName === 'CANVAS') node = node.nextSibling;
      for (var i = 0; i < count; ++i) {
        var child = elements[HEAP32[(ptr >> 2) + i]].el;
        if (child !== node) el.insertBefore(child, node);
        else node = node.nextSibling;
      }
    },
    setGeometry: function (n, left, top, width, height) {
      var r = elements[n];
      var s = r.el.style;
      if (r.kind !== Form) {
        s.left = left + 'px';
        s.top = top + 'px';
      }
      s.width = width + 'px';
      s.height = height + 'px';
      r.width = width;
      r.height = height;
    },
    setVisible: function (n, visible) {
      var r = elements[n];
      r.el.hidden = !visible;
      if (!visible && r.forget) r.forget();
    },
    setEnabled: function (n, enabled) {
      var r = elements[n];
      r.disabled = !enabled;
      if (r.kind === PushButton) r.el.disabled = !enabled;
      if (r.input) r.input.disabled = !enabled;
      if (r.kind === RadioGroup) {
        items(r).forEach(function (i) { i.disabled = !enabled; });
        r.el.querySelectorAll('label.lr').forEach(function (l) { l.classList.toggle('off', !enabled); });
      }
      if (r.kind === UpDown) {
        if (!enabled && r.forget) r.forget();
        r.el.setAttribute('aria-disabled', String(!enabled));
      }
    },
    setFont: function (n, font) { elements[n].el.style.font = fonts[font].css; },
    setName: function (n, name) {
      var el = elements[n].el;
      el.dataset.control = name;
      el.id = 'lumetra-' + name;
    },
    // The words an element holds: an edit's text, an overlay's words, or the words of a
    // container that the program paints (a static text), on top of its canvas.
    setText: function (n, text) {
      var r = elements[n];
      if (r.input) {
        r.input.value = text;
      } else if (r.kind === -1) {
        r.el.textContent = text;
      } else {
        if (!r.words) {
          r.words = document.createElement('span');
          r.words.className = 'lo';
          r.words.style.inset = '0';
          r.el.appendChild(r.words);
        }
        r.words.textContent = text;
      }
    },
    text: function (n) { return elements[n].input.value; },
    setTextColor: function (n, value) { elements[n].input.style.color = color(value); },
    setCaption: function (n, caption) { accelerated(elements[n].caption, caption); },
    // The picture is drawn with the next frame's painting (its pixels copied now).
    setGlyph: function (n, ptr, width, height) {
      var r = elements[n];
      if (!r.glyph) {
        if (!ptr) return;
        r.glyph = document.createElement('span');
        r.glyph.className = 'lg';
        r.el.insertBefore(r.glyph, r.caption);
      }
      r.glyph.textContent = '';
      r.glyph.hidden = !ptr;
      if (!ptr) return;
      glyphs.push({span: r.glyph, rgba: HEAPU8.slice(ptr, ptr + width * height * 4), width: width, height: height});
      LumetraPage.askFrame();
    },
    setDefaultFrame: function (n, framed) { elements[n].el.classList.toggle('default', !!framed); },
    attribute: function (n, name, value) {
      var el = elements[n].input || elements[n].el;
      if (value === null) el.removeAttribute(name);
      else if (el.getAttribute(name) !== value) el.setAttribute(name, value);
    },
    overlayPlace: function (n, left, top, width, height, visible) {
      var s = elements[n].el.style;
      s.left = left + 'px';
      s.top = top + 'px';
      s.width = width + 'px';
      s.height = height + 'px';
      elements[n].el.hidden = !visible;
    },

    hasFocus: function (n) { return elements[n].el.contains(active()) ? 1 : 0; },
    focus: function (n, byKey) { moveFocus(elements[n].el, byKey); },
    releaseFocus: function (n) {
      var now = active();
      if (!now || !elements[n].el.contains(now) || now === document.body) return 0;
      moveFocus(null, false);
      return 1;
    },
    markFocus: function () { setMarked(true); },

    setItems: function (n, ptr) {
      var r = elements[n];
      r.el.querySelectorAll('label.lr').forEach(function (l) { l.remove(); });
      var texts = ptr ? UTF8ToString(ptr).split('\n') : [];
      texts.forEach(function (text, i) {
        var label = document.createElement('label');
        label.className = 'lr';
        var input = document.createElement('input');
        input.type = 'radio';
        input.name = 'lumetra-' + n;
        input.tabIndex = -1;
        input.disabled = !!r.disabled;
        var span = document.createElement('span');
        span.textContent = text;
        label.append(input, span);
        label.classList.toggle('off', !!r.disabled);
        input.addEventListener('change', function () { call('item_chosen', [n, i]); });
        r.el.appendChild(label);
      });
    },
    itemIndex: function (n) {
      var list = items(elements[n]);
      for (var i = 0; i < list.length; ++i) if (list[i].checked) return i;
      return -1;
    },
    setItemIndex: function (n, index) {
      items(elements[n]).forEach(function (input, i) { input.checked = i === index; });
    },
    focusedItem: function (n) {
      var list = items(elements[n]);
      for (var i = 0; i < list.length; ++i) if (list[i] === active()) return i;
      return -1;
    },
    focusItem: function (n, index) {
      var input = items(elements[n])[index];
      input.checked = true;
      moveFocus(input, true);
    },
    setItemGeometry: function (n, index, left, top, width, height) {
      var s = elements[n].el.querySelectorAll('label.lr')[index].style;
      s.left = left + 'px';
      s.top = top + 'px';
      s.width = width + 'px';
      s.height = height + 'px';
    },
    startTimer: function (id, ms) {
      clearTimeout(timers.get(id));
      timers.set(id, setTimeout(function () {
        timers.delete(id);
        call('timer', [id]);
      }, ms));
    },
    stopTimer: function (id) {
      clearTimeout(timers.get(id));
      timers.delete(id);
    },

    setTitle: function (n, title) {
      document.title = title;
      elements[n].el.setAttribute('aria-label', title);
    },
    setIcon: function (ptr, width, height) {
      icon = {ptr: ptr, width: width, height: height};
      if (started) showIcon();
    },
    setScrollRange: function (n, width, height) {
      var s = elements[n].el.style;
      s.minWidth = width + 'px';
      s.minHeight = height + 'px';
    },

    askFrame: function () {
      if (frameAsked) return;
      frameAsked = true;
      requestAnimationFrame(function () {
        frameAsked = false;
        glyphs.splice(0).forEach(function (g) { g.span.appendChild(picture(g.rgba, g.width, g.height)); });
        call('frame', []);
      });
    },
    // Starts painting the area of a window; returns 1 when its canvas was (re)made at its size
    // and the ratio, blank: then all of it is to be painted. The canvas covers the part of the
    // window given (all of it, or where painted controls lie on a face the element shows itself);
    // the painting is in the window's coordinates.
    beginPaint: function (n, left, top, width, height, areaLeft, areaTop, areaWidth, areaHeight, ownFace) {
      var r = elements[n];
      if (!r.canvas) canvasFor(r);
      var c = r.canvas;
      ratio = window.devicePixelRatio || 1;
      // Whole device pixels that cover the area; where its size is no whole number of them
      // (125 %, 150 %) the canvas reaches a fraction of a pixel beyond it, and the element clips.
      var w = Math.max(1, Math.ceil(areaWidth * ratio - 0.01)), h = Math.max(1, Math.ceil(areaHeight * ratio - 0.01));
      var fresh = c.width !== w || c.height !== h || r.areaLeft !== areaLeft || r.areaTop !== areaTop;
      if (fresh) {
        c.width = w;
        c.height = h;
        c.style.left = areaLeft + 'px';
        c.style.top = areaTop + 'px';
        c.style.width = w / ratio + 'px';
        c.style.height = h / ratio + 'px';
        r.areaLeft = areaLeft;
        r.areaTop = areaTop;
        if (!ownFace) {
          r.el.style.backgroundColor = '';
          r.el.style.boxShadow = '';
        }
      }
      // Opaque (every painted window fills its whole face) and kept in the processor's memory,
      // which the page composes at a fraction of the cost of a canvas of its own.
      if (!r.ctx) r.ctx = c.getContext('2d', {alpha: false, willReadFrequently: true});
      ctx = r.ctx;
      painted = {left: areaLeft, top: areaTop, right: areaLeft + areaWidth, bottom: areaTop + areaHeight};
      originX = originY = 0;
      marginX = w / ratio - areaWidth;
      marginY = h / ratio - areaHeight;
      ctx.save();
      ctx.setTransform(ratio, 0, 0, ratio, -ratio * areaLeft, -ratio * areaTop);
      ctx.beginPath();
      if (fresh) ctx.rect(areaLeft, areaTop, w / ratio, h / ratio);
      else ctx.rect(left, top, width + (left + width >= painted.right ? marginX : 0), height + (top + height >= painted.bottom ? marginY : 0));
      ctx.clip();
      return fresh ? 1 : 0;
    },
    // A window's face shown by its element: its colour, with lines of one pixel along the edges
    // given (the right and bottom ones over the others at the corners, as painted); its canvas,
    // if it has one and is not to be painted next, goes.
    face: function (n, value, top, left, bottom, right, withCanvas) {
      var r = elements[n];
      r.el.style.backgroundColor = color(value);
      var shadows = [];
      if (bottom >= 0) shadows.push('inset 0 -1px ' + color(bottom));
      if (right >= 0) shadows.push('inset -1px 0 ' + color(right));
      if (top >= 0) shadows.push('inset 0 1px ' + color(top));
      if (left >= 0) shadows.push('inset 1px 0 ' + color(left));
      r.el.style.boxShadow = shadows.join(',');
      if (r.canvas && !withCanvas) {
        r.canvas.width = 0;
        r.canvas.height = 0;
        r.areaLeft = r.areaTop = undefined;
      }
    },
    endPaint: function () { ctx.restore(); },
    // Moves the origin to a painted control's top-left corner (no clipping: the program clips
    // what would reach beyond it, which is rare, and clipping every control is not cheap).
    origin: function (left, top) {
      originX = left;
      originY = top;
      ctx.setTransform(ratio, 0, 0, ratio, ratio * (left - painted.left), ratio * (top - painted.top));
    },
    // A fill that reaches the window's right or bottom edge reaches the canvas's too: the canvas's
    // last pixels, partly beyond the window, would otherwise show their black start as a line.
    fillRect: function (left, top, width, height, value) {
      ctx.fillStyle = color(value);
      if (originX + left + width >= painted.right) width += marginX;
      if (originY + top + height >= painted.bottom) height += marginY;
      ctx.fillRect(left, top, width, height);
    },
    // Text with its top-left corner at (x, y); clipped to the control's width and height
    // where they are given (not negative).
    textOut: function (x, y, font, value, ptr, width, height) {
      if (width >= 0) {
        ctx.save();
        ctx.beginPath();
        ctx.rect(0, 0, width, height);
        ctx.clip();
      }
      ctx.font = fonts[font].css;
      ctx.fillStyle = color(value);
      ctx.fillText(UTF8ToString(ptr), x, y + fonts[font].ascent);
      if (width >= 0) ctx.restore();
    },
    ellipse: function (left, top, width, height, brush, pen) {
      ctx.beginPath();
      ctx.ellipse(left + width / 2, top + height / 2, Math.max(0, width / 2 - 0.5), Math.max(0, height / 2 - 0.5), 0, 0, 2 * Math.PI);
      ctx.fillStyle = color(brush);
      ctx.fill();
      ctx.lineWidth = 1;
      ctx.strokeStyle = color(pen);
      ctx.stroke();
    },
    line: function (x1, y1, x2, y2, value) {
      if (x1 === x2 || y1 === y2) {
        ctx.fillStyle = color(value);
        ctx.fillRect(Math.min(x1, x2), Math.min(y1, y2), Math.abs(x2 - x1) + 1, Math.abs(y2 - y1) + 1);
        return;
      }
      ctx.beginPath();
      ctx.moveTo(x1 + 0.5, y1 + 0.5);
      ctx.lineTo(x2 + 0.5, y2 + 0.5);
      ctx.lineWidth = 1;
      ctx.strokeStyle = color(value);
      ctx.stroke();
    },
    triangle: function (x1, y1, x2, y2, x3, y3, value) {
      ctx.beginPath();
      ctx.moveTo(x1, y1);
      ctx.lineTo(x2, y2);
      ctx.lineTo(x3, y3);
      ctx.closePath();
      ctx.fillStyle = color(value);
      ctx.fill();
    },

    // The live region: what a screen reader says as news. Emptied first, so that the same
    // words twice are said twice.
    say: function (text) {
      var live = document.getElementById('lumetra-live');
      if (!live) return;
      // The same words again end in another invisible space: a screen reader that skips a
      // message it has just said still says them.
      if (text === lastSaid) text += repeatMark = repeatMark ? '' : '\u00a0';
      else repeatMark = '';
      lastSaid = text.replace(/\u00a0$/, '');
      live.textContent = text;
    },
    showError: function (caption, text) {
      var box = document.getElementById('lumetra-error');
      if (!box) {
        alert(caption + '\n\n' + text);
        return;
      }
      box.querySelector('[data-caption]').textContent = caption;
      box.querySelector('[data-text]').textContent = text;
      if (!box.open) box.showModal();
    },
  };
})();
