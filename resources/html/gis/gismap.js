// The geographic map page: draws the shipped world outline, the client's
// markers and alarm dots, and reports the operator's actions. Every message
// is one JSON text; the client owns all data. Names reach the page's DOM only
// through textContent and title.
(function () {
  'use strict';

  var context = null;
  var map = null;
  var markers = {};          // ID -> { marker, rec, alarm }
  var reviewMode = true;
  var language = 2;          // 1 Chinese, 2 English
  var pointLevel = 0;
  var shownTypes = null;     // marker types shown, null: all
  var ctrlDown = false;
  var menuDiv = null;
  var saveTimer = null;
  var box = null;
  window.channelReady = false;

  var TEXTS = {
    live: ['实时预览', 'Live View'],
    playback: ['录像回放', 'Playback'],
    wall: ['上墙播放', 'Play To Video Wall'],
    alarmInfo: ['查看报警信息', 'Show Alarm Info'],
    clearAlarm: ['清除报警', 'Clear Alarm'],
    edit: ['编辑', 'Edit'],
    del: ['删除', 'Delete'],
    addZone: ['添加热区', 'Add Hot Zone'],
    colours: [['绿色', '红色', '蓝色', '黄色', '紫色', '青色', '橙色'],
              ['Green', 'Red', 'Blue', 'Yellow', 'Purple', 'Cyan', 'Orange']]
  };
  function txt(key) { return TEXTS[key][language === 1 ? 0 : 1]; }

  function send(obj) {
    if (context) context.slotSendMsgToCS(JSON.stringify(obj));
  }

  function num(v) { var d = parseFloat(v); return isFinite(d) ? d : 0; }

  function fileUrl(path) {
    if (!path) return '';
    var p = String(path).replace(/\\/g, '/');
    if (/^[A-Za-z]:\//.test(p)) p = '/' + p;
    return 'file://' + encodeURI(p).replace(/#/g, '%23').replace(/\?/g, '%3F');
  }

  // ---- base layer ----------------------------------------------------------
  function initMap() {
    map = L.map('map', { boxZoom: false, doubleClickZoom: false, worldCopyJump: true,
                         minZoom: 1, maxZoom: 18, zoomControl: true, attributionControl: false });
    map.setView([0, 0], 2);
    if (window.WORLD_TOPO && window.topojson) {
      L.geoJSON(topojson.feature(WORLD_TOPO, WORLD_TOPO.objects.land),
                { style: function () { return { className: 'gis-land', color: '#7a8f6a', weight: 1,
                                                fillColor: '#eef0e2', fillOpacity: 1 }; },
                  interactive: false }).addTo(map);
    }
    var grid = { color: '#6c93b0', weight: 1, opacity: 0.6, interactive: false };
    for (var lon = -180; lon <= 180; lon += 30) L.polyline([[-90, lon], [90, lon]], grid).addTo(map);
    for (var lat = -60; lat <= 60; lat += 30) L.polyline([[lat, -180], [lat, 180]], grid).addTo(map);
    probeTiles();
    layer = L.layerGroup().addTo(map);
    // the alarm dots: one pane above the markers that blinks as a whole, so
    // that a dot shown or hidden redraws only the dots
    var dotPane = map.createPane('gisDotPane');
    dotPane.className += ' leaflet-zoom-hide';
    dotCanvas = L.DomUtil.create('canvas', 'gis-dots', dotPane);
    map.on('move zoomend viewreset resize', scheduleDots);

    map.on('moveend', function () {
      if (saveTimer) clearTimeout(saveTimer);
      saveTimer = setTimeout(function () { saveTimer = null; sendZoomCenter(); }, 1000);
    });
    map.on('zoomend', updateNames);
    map.on('contextmenu', function (e) {
      if (reviewMode) return;
      showMenu(e.containerPoint, [[txt('addZone'), function () {
        send({ Cmd: 'AddHotZone', Lon: e.latlng.lng, Lat: e.latlng.lat });
      }]]);
    });
    map.on('click movestart', hideMenu);
    initBoxSelect();
  }

  // An installation's own tile pyramid tiles/{z}/{x}/{y}.png beside the page.
  function probeTiles() {
    var img = new Image();
    img.onload = function () {
      var top = 0;
      function next(z) {
        var p = new Image();
        p.onload = function () { top = z; if (z < 18) next(z + 1); else add(); };
        p.onerror = add;
        p.src = 'tiles/' + z + '/0/0.png';
      }
      function add() {
        L.tileLayer('tiles/{z}/{x}/{y}.png', { maxNativeZoom: top, maxZoom: 18, noWrap: true }).addTo(map);
      }
      next(1);
    };
    img.src = 'tiles/0/0/0.png';
  }

  function sendZoomCenter() {
    var c = map.getCenter();
    send({ Cmd: 'SaveZoomCenter', Lon: c.lng, Lat: c.lat, Zoom: map.getZoom() });
  }

  // ---- markers -------------------------------------------------------------
  // Every marker's element is its own root (no wrapper of Leaflet's), built
  // from one template, and placed with a 2D translate so that the markers
  // share one layer instead of one composited layer each. Dragging is enabled
  // when the pointer reaches a marker in edit mode, not for all at once.
  var layer = null;          // the markers' group, on the map once
  var template = null;

  var GisIcon = L.Icon.extend({
    options: { iconSize: [28, 28], iconAnchor: [14, 14] },
    initialize: function (entry, options) { this._entry = entry; L.setOptions(this, options); },
    createIcon: function () {
      var e = this._entry;
      var root = e.root;
      this._setIconStyles(root, 'icon');
      if (e.alarm) root.classList.add('gis-alarm');
      return root;
    },
    createShadow: function () { return null; }
  });

  var GisMarker = L.Marker.extend({
    _setPos: function (pos) {
      if (this._icon) {
        this._icon.style.transform = 'translate(' + pos.x + 'px,' + pos.y + 'px)';
        this._icon._leaflet_pos = pos;
      }
      this._zIndex = pos.y + this.options.zIndexOffset;
      this._resetZIndex();
    }
  });

  function markerClass(rec) {
    var t = parseInt(rec.MarkerType, 10);
    var s = parseInt(rec.Style, 10);
    return 'gis-marker gis-type-' + (t >= 0 && t <= 3 ? t : 3) + ' gis-style-' + (s >= 0 && s <= 6 ? s : 0);
  }

  function markerRoot(rec) {
    if (!template) {
      template = document.createElement('div');
      template.appendChild(document.createElement('div')).className = 'gis-icon';
      template.appendChild(document.createElement('span')).className = 'gis-name';
    }
    var root = template.cloneNode(true);
    if (rec.PicUrl) {
      var img = document.createElement('img');
      img.className = 'gis-icon';
      img.src = fileUrl(rec.PicUrl);
      root.replaceChild(img, root.firstChild);
    }
    root.lastChild.textContent = rec.Name || '';
    root.title = rec.Name || '';
    return root;
  }

  function isCamera(rec) { return parseInt(rec.MarkerType, 10) === 0; }

  // The record's text: a marker is built anew only when it changed.
  function recKey(rec) { return JSON.stringify(rec); }

  // A marker for rec, replacing one of the same id; its alarm dot is kept.
  // Not yet on the map: addMarker or addMany adds it.
  function buildMarker(rec, key) {
    var id = rec.ID;
    var old = markers[id];
    if (old) removeMarker(id);
    var entry = { marker: null, rec: rec, key: key, alarm: old ? old.alarm : false, root: markerRoot(rec) };
    var icon = new GisIcon(entry, { className: markerClass(rec) });
    var m = new GisMarker([num(rec.Lat), num(rec.Lon)], { icon: icon, draggable: false, keyboard: false });
    entry.marker = m;
    markers[id] = entry;
    m.on('move', function () { if (entry.alarm) scheduleDots(); });
    m.on('mouseover', function () {
      if (!reviewMode && m.dragging && !m.dragging.enabled()) m.dragging.enable();
    });
    m.on('dblclick', function (e) {
      L.DomEvent.stop(e);
      var p = map.latLngToContainerPoint(m.getLatLng());
      send({ Cmd: 'DoubleClick', Type: rec.Type === 1 ? 1 : 0, ID: id, PosX: Math.round(p.x), PosY: Math.round(p.y) });
    });
    m.on('contextmenu', function (e) {
      L.DomEvent.stop(e);
      markerMenu(entry, e.containerPoint);
    });
    m.on('dragend', function () {
      var ll = m.getLatLng();
      var r = entry.rec;
      send({ Cmd: 'ModifyPoints', ID: id, PID: r.PID, Type: r.Type, LinkID: r.LinkID, Style: r.Style,
             PicUrl: r.PicUrl || '', Lon: ll.lng, Lat: ll.lat, Name: r.Name || '', Move: true });
    });
    return entry;
  }

  function addMarker(rec) {
    if (!rec || typeof rec !== 'object') return;
    var e = buildMarker(rec, recKey(rec));
    if (isShown(rec)) layer.addLayer(e.marker);
    if (e.alarm) scheduleDots();
  }

  // Adds many markers at once with the pane out of the document, so that
  // the page lays out and draws them once.
  function addMany(list) {
    var pane = map.getPane('markerPane');
    var parent = pane.parentNode, next = pane.nextSibling;
    if (list.length > 50 && parent) parent.removeChild(pane);
    for (var i = 0; i < list.length; ++i) {
      var e = list[i];
      // an id listed twice: only its last marker is held
      if (markers[e.rec.ID] === e && isShown(e.rec)) layer.addLayer(e.marker);
    }
    if (list.length > 50 && parent) parent.insertBefore(pane, next);
    scheduleDots();
  }

  function removeMarker(id) {
    var e = markers[id];
    if (!e) return;
    layer.removeLayer(e.marker);
    if (e.alarm) scheduleDots();
    delete markers[id];
  }

  function isShown(rec) {
    var t = parseInt(rec.MarkerType, 10);
    if (t === 3 || shownTypes === null) return true;
    return shownTypes.indexOf(t) >= 0;
  }

  // Review mode: no marker may be dragged; edit mode enables it on hover.
  function applyMode(e) {
    if (reviewMode && e.marker.dragging && e.marker.dragging.enabled()) e.marker.dragging.disable();
  }

  // Names from "PointLevel" on: one class on the map, not one per marker.
  function updateNames() {
    var hide = pointLevel > 0 && map.getZoom() < pointLevel;
    map.getContainer().classList.toggle('gis-names-hidden', hide);
  }

  // The alarm dots are drawn on one canvas over the view, redrawn in the
  // next frame after a change and when the view has moved.
  var dotCanvas = null, dotFrame = 0;
  function scheduleDots() {
    if (!dotFrame) dotFrame = requestAnimationFrame(drawDots);
  }
  function drawDots() {
    dotFrame = 0;
    var size = map.getSize();
    var ratio = window.devicePixelRatio || 1;
    var w = Math.round(size.x * ratio), h = Math.round(size.y * ratio);
    if (dotCanvas.width !== w || dotCanvas.height !== h) {
      dotCanvas.width = w;
      dotCanvas.height = h;
      dotCanvas.style.width = size.x + 'px';
      dotCanvas.style.height = size.y + 'px';
    }
    L.DomUtil.setPosition(dotCanvas, map.containerPointToLayerPoint([0, 0]));
    var ctx = dotCanvas.getContext('2d');
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    ctx.clearRect(0, 0, size.x, size.y);
    ctx.beginPath();
    for (var id in markers) {
      var e = markers[id];
      if (!e.alarm || !layer.hasLayer(e.marker)) continue;
      var p = map.latLngToContainerPoint(e.marker.getLatLng());
      // at the icon's upper right corner
      var x = p.x + 11, y = p.y - 11;
      if (x < -8 || y < -8 || x > size.x + 8 || y > size.y + 8) continue;
      ctx.moveTo(x + 6, y);
      ctx.arc(x, y, 6, 0, 2 * Math.PI);
    }
    ctx.fillStyle = '#ff1a1a';
    ctx.fill();
    ctx.lineWidth = 1;
    ctx.strokeStyle = '#ffffff';
    ctx.stroke();
  }

  function setAlarm(e, on) {
    e.alarm = on;
    e.root.classList.toggle('gis-alarm', on);
    scheduleDots();
  }

  // ---- menus ---------------------------------------------------------------
  function hideMenu() {
    if (menuDiv) { menuDiv.remove(); menuDiv = null; }
  }
  function showMenu(pt, items) {
    hideMenu();
    menuDiv = document.createElement('div');
    menuDiv.className = 'gis-menu';
    items.forEach(function (it) {
      var d = document.createElement('div');
      d.textContent = it[0];
      d.addEventListener('mousedown', function (ev) { ev.stopPropagation(); });
      d.addEventListener('click', function (ev) { ev.stopPropagation(); hideMenu(); it[1](); });
      menuDiv.appendChild(d);
    });
    menuDiv.style.left = pt.x + 'px';
    menuDiv.style.top = pt.y + 'px';
    map.getContainer().appendChild(menuDiv);
  }

  function markerMenu(e, pt) {
    var rec = e.rec, id = rec.ID;
    var p = map.latLngToContainerPoint(e.marker.getLatLng());
    function action(n) {
      return function () {
        send({ Cmd: 'RightClickMenu', Action: n, ID: id, PosX: Math.round(p.x), PosY: Math.round(p.y), Type: true, Style: rec.Style });
      };
    }
    var items = [];
    if (reviewMode) {
      if (isCamera(rec)) {
        items.push([txt('live'), action(0)], [txt('playback'), action(1)], [txt('wall'), action(2)]);
      }
      items.push([txt('alarmInfo'), action(3)]);
      items.push([txt('clearAlarm'), function () { send({ Cmd: 'ClearAlarm', PointIDs: [id] }); }]);
    } else {
      items.push([txt('edit'), function () {
        var ll = e.marker.getLatLng();
        send({ Cmd: 'ModifyPoints', ID: id, PID: rec.PID, Type: rec.Type, LinkID: rec.LinkID, Style: rec.Style,
               PicUrl: rec.PicUrl || '', Lon: ll.lng, Lat: ll.lat, Name: rec.Name || '', Move: false });
      }]);
      items.push([txt('del'), function () {
        if (window.confirm('delete')) send({ Cmd: 'DeleteHotspot', PointIDs: [id] });
      }]);
      TEXTS.colours[language === 1 ? 0 : 1].forEach(function (name, i) {
        items.push([name, function () {
          send({ Cmd: 'RightClickMenu', Action: 0, ID: id, PosX: Math.round(p.x), PosY: Math.round(p.y), Type: false, Style: i });
        }]);
      });
    }
    showMenu(pt, items);
  }

  // ---- Ctrl box selection --------------------------------------------------
  function initBoxSelect() {
    var c = map.getContainer();
    var start = null;
    document.addEventListener('keydown', function (ev) { if (ev.key === 'Control') ctrlDown = true; });
    document.addEventListener('keyup', function (ev) { if (ev.key === 'Control') ctrlDown = false; });
    c.addEventListener('mousedown', function (ev) {
      if (!(ctrlDown || ev.ctrlKey) || ev.button !== 0) return;
      ev.preventDefault();
      ev.stopPropagation();
      map.dragging.disable();
      var r = c.getBoundingClientRect();
      start = { x: ev.clientX - r.left, y: ev.clientY - r.top };
      box = document.createElement('div');
      box.className = 'gis-box';
      c.appendChild(box);
      drawBox(start, start);
    }, true);
    document.addEventListener('mousemove', function (ev) {
      if (!start) return;
      var r = c.getBoundingClientRect();
      drawBox(start, { x: ev.clientX - r.left, y: ev.clientY - r.top });
    });
    document.addEventListener('mouseup', function (ev) {
      if (!start) return;
      var r = c.getBoundingClientRect();
      var end = { x: ev.clientX - r.left, y: ev.clientY - r.top };
      finishBox(start, end);
      start = null;
    });
  }
  function drawBox(a, b) {
    box.style.left = Math.min(a.x, b.x) + 'px';
    box.style.top = Math.min(a.y, b.y) + 'px';
    box.style.width = Math.abs(a.x - b.x) + 'px';
    box.style.height = Math.abs(a.y - b.y) + 'px';
  }
  function finishBox(a, b) {
    if (box) { box.remove(); box = null; }
    map.dragging.enable();
    var x0 = Math.min(a.x, b.x), x1 = Math.max(a.x, b.x), y0 = Math.min(a.y, b.y), y1 = Math.max(a.y, b.y);
    var list = [];
    for (var id in markers) {
      var e = markers[id];
      if (!layer.hasLayer(e.marker)) continue;
      var p = map.latLngToContainerPoint(e.marker.getLatLng());
      if (p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1)
        list.push({ ID: e.rec.ID, PosX: Math.round(p.x), PosY: Math.round(p.y) });
    }
    send({ Cmd: 'Select', Mode: 0, PointList: list });
  }

  // ---- commands from the client --------------------------------------------
  var GROUPS = ['HotZone', 'IPC', 'Alarm', 'Door'];
  var handlers = {
    LoadMap: function (m) {
      language = m.Language === 1 ? 1 : 2;
      pointLevel = parseInt(m.PointLevel, 10) || 0;
      var z = parseInt(m.InitLevel, 10);
      map.setView([num(m.Lat), num(m.Lon)], z > 0 ? z : 2);
      updateNames();
    },
    ModeSwitch: function (m) {
      reviewMode = m.Type !== false;
      hideMenu();
      for (var id in markers) applyMode(markers[id]);
    },
    // The whole list: markers no longer in it go, unchanged ones stay as
    // they are (with their dots), new and changed ones are built.
    InitMarkers: function (m) {
      var want = {}, fresh = [];
      GROUPS.forEach(function (g) {
        var list = Array.isArray(m[g]) ? m[g] : [];
        for (var i = 0; i < list.length; ++i) {
          var rec = list[i];
          if (!rec || typeof rec !== 'object' || rec.ID === undefined) continue;
          var key = recKey(rec);
          want[rec.ID] = true;
          var e = markers[rec.ID];
          if (e && e.key === key) continue;
          fresh.push(buildMarker(rec, key));
        }
      });
      for (var id in markers) {
        if (want[id] !== true) removeMarker(id);
      }
      addMany(fresh);
    },
    AddHotspot: function (m) { addMarker(m); },
    UpdateRedPoint: function (m) {
      var on = {};
      GROUPS.forEach(function (g) { (m[g] || []).forEach(function (d) { on[d.ID] = true; }); });
      for (var id in markers) {
        var want = on[id] === true;
        if (markers[id].alarm !== want) setAlarm(markers[id], want);
      }
    },
    Locate: function (m) {
      var e = markers[m.PointId];
      var ll = e ? e.marker.getLatLng() : (m.Lon !== undefined ? L.latLng(num(m.Lat), num(m.Lon)) : null);
      if (!ll) return;
      map.setView(ll, Math.max(map.getZoom(), 6));
      if (e) {
        var root = e.root;
        root.classList.add('gis-located');
        setTimeout(function () { root.classList.remove('gis-located'); }, 3000);
      }
    },
    DeleteMarker: function (m) { removeMarker(m.ID); },
    ChannelTypeSwitch: function (m) {
      var types = [];
      (m.Type || []).forEach(function (t) {
        if (t === 0) types.push(0);
        else if (t === 2 || t === 6) types.push(1);
        else if (t === 7) types.push(2);
      });
      shownTypes = types;
      for (var id in markers) {
        var e = markers[id];
        if (isShown(e.rec)) { if (!layer.hasLayer(e.marker)) layer.addLayer(e.marker); }
        else layer.removeLayer(e.marker);
      }
      scheduleDots();
    },
    DropPoint: function (m) {
      var ll = map.containerPointToLatLng([num(m.XCoordinate), num(m.YCoordinate)]);
      send({ Cmd: 'DropPoint', Lon: ll.lng, Lat: ll.lat });
    },
    SaveZoomCenter: function () { sendZoomCenter(); },
    PressCtrlKey: function () { ctrlDown = true; },
    ReleaseCtrlKey: function () { ctrlDown = false; }
  };

  // per command: how often it ran, its last run time and the time until the
  // frame after it was drawn (ms), for the benchmark
  var timings = {};
  window.recvMessage = function (text) {
    var t0 = performance.now();
    var m;
    try { m = JSON.parse(text); } catch (err) { return; }
    if (!m || typeof m !== 'object') return;
    var h = typeof m.Cmd === 'string' && handlers.hasOwnProperty(m.Cmd) ? handlers[m.Cmd] : null;
    if (!h) return;
    h(m);
    var old = timings[m.Cmd];
    var t = timings[m.Cmd] = { n: old ? old.n + 1 : 1, run: performance.now() - t0, drawn: -1 };
    requestAnimationFrame(function () { setTimeout(function () { t.drawn = performance.now() - t0; }, 0); });
  };
  window.gisTiming = function (cmd) { return timings[cmd] || null; };
  // for tests: how many markers the page holds, and one marker's element
  window.gisMarkerCount = function () { return Object.keys(markers).length; };
  window.gisMarkerFire = function (id, type) {
    var e = markers[id];
    if (!e) return false;
    e.marker.fire(type, { originalEvent: new MouseEvent(type), containerPoint: map.latLngToContainerPoint(e.marker.getLatLng()) });
    return true;
  };

  // for tests: the view, a marker's place and alarm dot, a drag, a menu entry, a box
  window.gisView = function () { var c = map.getCenter(); return [c.lat, c.lng, map.getZoom()]; };
  window.gisSetView = function (lat, lng, z) { map.setView([lat, lng], z); return true; };
  window.gisMarkerLatLng = function (id) {
    var e = markers[id];
    if (!e) return null;
    var ll = e.marker.getLatLng();
    return [ll.lat, ll.lng];
  };
  window.gisMarkerAlarm = function (id) { var e = markers[id]; return !!(e && e.alarm); };
  window.gisMarkerDrag = function (id, lat, lng) {
    var e = markers[id];
    if (!e || reviewMode || !layer.hasLayer(e.marker)) return false;
    e.marker.fire('mouseover');
    if (!e.marker.dragging || !e.marker.dragging.enabled()) return false;
    e.marker.setLatLng([lat, lng]);
    e.marker.fire('dragend');
    return true;
  };
  window.gisMenuClick = function (text) {
    if (!menuDiv) return false;
    var items = menuDiv.querySelectorAll('div');
    for (var i = 0; i < items.length; ++i) {
      if (items[i].textContent === text) { items[i].click(); return true; }
    }
    return false;
  };
  window.gisBoxSelect = function (lat0, lng0, lat1, lng1) {
    finishBox(map.latLngToContainerPoint([lat0, lng0]), map.latLngToContainerPoint([lat1, lng1]));
    return true;
  };

  initMap();
  if (window.qt && window.qt.webChannelTransport) {
    new QWebChannel(qt.webChannelTransport, function (ch) {
      context = ch.objects.context;
      window.channelReady = true;
    });
  }
})();
