// The gallery, newest first. Creations are numbered from 1, so the newest number is also the gallery's count.
"use strict";

const PAGE_SIZE = 15;
const FIRST_BATCH = 3; // pictures that are loaded before the feed is shown
const REVEALING_BATCH = 2; // the app waits for at least this many, even of an empty gallery
const MIN_RATIO = 0.6;
const MAX_RATIO = 1.9;

const $ = id => document.getElementById(id);
const query = new URLSearchParams(location.search);
const wideScreen = matchMedia("(min-aspect-ratio: 3/4)");

let counted = Number(query.get("count")) || 0; // what the app believes that the user has seen
let lastSeen = Number(query.get("offset")) || Infinity; // later numbers are flagged as new
let cards = [];
let oldest = 0;
let work = Promise.resolve();

/** Runs loads one after another, so that a refresh and a further page never mix. */
function enqueue(task, onFailure) {
  work = work.then(task).catch(onFailure);
}

async function fetchRows(filter = "") {
  const reply = await fetch(`/gallery/rest/views/webgallery.json?limit=${PAGE_SIZE}${filter}`);
  if (!reply.ok) throw new Error(`The gallery answered ${reply.status}.`);
  return reply.json();
}

function age(created) {
  const minutes = Math.floor((Date.now() - Date.parse(created)) / 60000);
  if (minutes < 1) return "just now";
  if (minutes < 60) return `${minutes} min ago`;
  if (minutes < 24 * 60) return `${Math.floor(minutes / 60)} h ago`;
  return new Date(created).toLocaleDateString("en", { day: "numeric", month: "short" });
}

function makeCard(row) {
  const card = $("card").content.firstElementChild.cloneNode(true);
  const [width, height] = row.dimensions.split(",");
  card.href = row.url;
  card.style.setProperty("--ratio", Math.min(Math.max(width / height, MIN_RATIO), MAX_RATIO));
  card.querySelector("img").src = row["image-url-mid"];
  card.querySelector("b").textContent = row.filter;
  card.querySelector("small").textContent = age(row.created);
  card.querySelector(".flag").hidden = row.number <= lastSeen;
  card.addEventListener("click", event => {
    if (!bridge.inApp) return;
    event.preventDefault();
    bridge.send({ url: row.url, image: row["image-url-full"], nid: row.nid, dimensions: row.dimensions });
  });
  return document.adoptNode(card);
}

function pictureSettled(card) {
  const picture = card.querySelector("img");
  return new Promise(resolve => picture.complete ? resolve() : picture.onload = picture.onerror = resolve);
}

/** Deals the cards into rows of changing length, which gives the feed its rhythm. */
function layOut() {
  const rhythm = wideScreen.matches ? [2, 3] : [1, 2, 2];
  const rows = [];
  for (let next = 0; next < cards.length;) {
    const row = document.createElement("div");
    row.className = "row";
    row.append(...cards.slice(next, next += rhythm[rows.length % rhythm.length]));
    rows.push(row);
  }
  $("feed").replaceChildren(...rows);
}

function append(newCards, rows) {
  const position = scrollY;
  cards.push(...newCards);
  oldest = rows.at(-1)?.number ?? 0;
  layOut();
  scrollTo(0, position);
  $("empty").hidden = cards.length > 0;
  $("farewell").hidden = cards.length === 0 || oldest > 1;
}

/** Starts the feed afresh from the newest creation, and answers that one's number. */
async function showNewest() {
  const rows = await fetchRows();
  const newCards = rows.map(makeCard);
  await Promise.all(newCards.slice(0, FIRST_BATCH).map(pictureSettled));
  cards = [];
  append(newCards, rows);
  scrollTo(0, 0);
  return rows[0]?.number ?? 0;
}

function remember(newest) {
  lastSeen = newest;
  if (newest > 0) bridge.send({ offset: newest });
}

function loadMore() {
  enqueue(async () => {
    const nearEnd = $("end").getBoundingClientRect().top < 2 * innerHeight;
    if (oldest <= 1 || !nearEnd || !$("retry").hidden) return;
    const rows = await fetchRows(`&before=${oldest}`);
    append(rows.map(makeCard), rows);
  }, () => $("retry").hidden = false);
}

function loadNews() {
  $("news").hidden = true;
  enqueue(async () => {
    const newest = await showNewest();
    if (newest > counted) bridge.send({ difference: newest - counted });
    counted = Math.max(counted, newest);
    remember(newest);
  }, () => $("news").hidden = false);
}

/** Called by the app. Whoever is further down the feed is asked first, and keeps their place. */
function showNotification(type, json) {
  const amount = Number(JSON.parse(json).amount);
  if (type !== "new_submissions" || !(amount > 0)) return;
  $("news").textContent = `${amount} new ${amount === 1 ? "creation" : "creations"}`;
  if (scrollY > innerHeight / 2) $("news").hidden = false;
  else loadNews();
}

$("news").addEventListener("click", loadNews);
$("retry").addEventListener("click", () => {
  $("retry").hidden = true;
  if (cards.length > 0) loadMore();
  else location.reload();
});
addEventListener("scroll", loadMore);
wideScreen.addEventListener("change", layOut);

enqueue(async () => {
  const newest = await showNewest();
  const batch = Math.max(cards.length, REVEALING_BATCH);
  bridge.send({ image_loaded: Math.min(batch, FIRST_BATCH), total: batch });
  remember(newest);
}, failure => {
  $("retry").hidden = false;
  bridge.send({ error: String(failure) });
});
